num : type. zero : num.
suc : num -> num.
dbl : num -> num = [w] suc (suc (suc w)).
v : num -> type.
nil : v zero.
cons : num -> v N -> v (suc N).
xs : v (suc (suc (suc zero))) = cons (suc zero) (cons (suc zero) (cons (suc (suc zero)) nil)).
xs : v (suc (suc (suc zero))) = cons (suc zero) (cons (suc zero) (cons (suc (suc zero)) nil)).
