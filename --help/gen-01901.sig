num : type. zero : num.
succ : num -> num.
c : num = succ zero.
k : num = succ (succ c).
inc : num -> num = [b] succ (succ b).
eq : num -> num -> type.
eq/refl : eq N N.
q : eq (succ c) (succ (succ zero)) = eq/refl.
pf : eq (succ zero) (succ zero) = eq/refl. q2 : eq (succ c) (succ (succ zero)) = eq/refl. is : num -> type.

isc : is zero.
pq : is zero = isc.
