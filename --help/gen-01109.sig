peano : type.
nz : peano.
succ : peano -> peano.
one : peano = succ (succ (succ (succ nz))).
c : peano = succ (succ (succ (succ nz))).
vec : peano -> type. nil : vec nz.
vcons : {m : peano} peano -> vec m -> vec (succ m).
v : vec (succ (succ nz)) = vcons (succ nz) nz (vcons _ (succ nz) nil).
v2 : vec (succ (succ nz)) = vcons _ (succ (succ nz)) (vcons nz (succ (succ nz)) nil).
app : {m : peano} {j : peano} {k : peano} vec m -> vec j -> vec k -> type. an : app _ _ _ nil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vcons _ X V) W (vcons _ X U).
apd : app (succ nz) nz (succ nz) (vcons _ (succ (succ nz)) nil) nil (vcons _ (succ (succ nz)) nil) = cat/c an.
stream : cotype.
cons : peano -> stream -> stream. ones : stream = cons (succ nz) ones.
from : peano -> stream = [n] cons n (from (succ n)).
