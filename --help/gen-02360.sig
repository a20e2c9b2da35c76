num : type.
z : num.
succ : num -> num. one : num = succ (succ (succ (succ z))). eq : num -> num -> type.
eq/refl : eq N N.   %% comment
e : eq one (succ (succ (succ (succ z)))) = eq/refl.
e2 : eq one (succ (succ (succ (succ z)))) = eq/refl.

