num : type.
zero : num.
suc : num -> num.
two : num = suc zero.
add : num -> num = [w] suc (suc w). inc : num -> num = [x] suc (suc (suc (add x))).
add2 : num -> num -> num -> type. add2_z : {y : num} add2 zero y y.

add2/s : {m : num} {n : num} {p} add2 m n p -> add2 (suc m) n (suc p).
pf : add2 (suc zero) (suc zero) (suc (suc zero)) = add2/s _ _ _ (add2_z _).
twice : num -> num -> type.
twice/i : add2 N N M -> twice N M.   %% comment
dd : twice (suc (suc (suc zero))) (add (suc (suc (suc (suc zero))))) = twice/i (add2/s _ _ _ (add2/s _ _ _ (add2/s zero (suc (suc (suc zero))) (suc (suc (suc zero))) (add2_z (suc (suc (suc zero))))))). same : num -> num -> type.   %% comment
refl : same N N.   %% comment
eq1 : same (suc (suc (suc two))) (suc (suc (suc (suc zero)))) = refl.
is : num -> type.
pc : is zero.
isd : is zero = pc.
color : type.
leaf : color.
bool : type.
red : bool -> num -> bool.
f : bool -> color -> num = [a] [w] a.
g : color = leaf.
f2 : num -> bool -> num = [w] [x] w.
