peano : type.
zero : peano.
suc : peano -> peano.
vec : peano -> type. vnil : vec zero.
cons : peano -> vec Nx -> vec (suc Nx).
ys : vec (suc (suc (suc zero))) = cons zero (cons (suc zero) (cons zero vnil)).
cat : {m : peano} {j : peano} {p : peano} vec m -> vec j -> vec p -> type.
cat/nil : cat _ _ _ vnil V V.   %% comment
cat/c : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
cat1 : cat (suc (suc zero)) zero (suc (suc zero)) (cons (suc (suc zero)) (cons (suc zero) vnil)) vnil (cons (suc (suc zero)) (cons (suc zero) vnil)) = cat/c (cat/c cat/nil).   %% comment
str : cotype.
cons2 : peano -> str -> str.
zeros : str = cons2 (suc (suc zero)) (cons2 zero zeros).
wrap : str -> str = [v] cons2 zero v.
loop : str = wrap loop.
eq : peano -> peano -> type.
eq/refl : eq N N.
pf : eq (suc (suc zero)) (suc (suc zero)) = eq/refl.
