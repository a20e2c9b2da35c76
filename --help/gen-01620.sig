%% random signature, 12 declarations
peano : type.
zero : peano.

succ : peano -> peano. one : peano = succ (succ (succ zero)).
vec : peano -> type.
vnil : vec zero.
cons : peano -> vec Nx -> vec (succ Nx).
pair : vec (succ (succ zero)) = cons (succ (succ zero)) (cons (succ (succ zero)) vnil).
cat : {i : peano} {j : peano} {k : peano} vec i -> vec j -> vec k -> type.

cat/n : cat zero N N vnil V V.
ac : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U).
apd : cat zero zero zero vnil vnil vnil = cat/n.
