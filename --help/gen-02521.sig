num : type.
nz : num.
succ : num -> num.
eq : num -> num -> type.
eq/refl : {m : num} eq m m.
pf : eq (succ nz) (succ nz) = eq/refl (succ nz).
e : eq (succ (succ nz)) (succ (succ nz)) = eq/refl (succ (succ nz)).
