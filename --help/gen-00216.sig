num : type.
zero : num.
suc : num -> num. list : num -> type.

vn : list zero.
cons : num -> list N -> list (suc N).
v : list (suc (suc zero)) = cons (suc (suc zero)) (cons zero vn).
eqv : {n : num} list n -> list n -> type.
eqv/refl : eqv _ V V.
eq1 : eqv (suc (suc zero)) (cons (suc (suc zero)) (cons (suc zero) vn)) (cons (suc (suc zero)) (cons (suc zero) vn)) = eqv/refl. 