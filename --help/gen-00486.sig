peano : type.
z : peano.
s : peano -> peano.
vec : peano -> type.
vnil : vec z.
cons : peano -> vec N -> vec (s N).
pair : vec (s z) = cons z vnil.
ys : vec (s (s (s z))) = cons z (cons z (cons z vnil)).
cat : {m : peano} {n : peano} {p : peano} vec m -> vec n -> vec p -> type.
an : cat z N N vnil V V.
cat/c : cat M N P V W U -> cat (s M) N (s P) (cons X V) W (cons X U).
ap : cat _ _ _ vnil vnil vnil = an. eqv : {m : peano} vec m -> vec m -> type.
er : {n : peano} {v} eqv n v v.
ev : eqv (s z) (cons (s z) vnil) (cons (s z) vnil) = er _ _.
pad : {m : peano} vec m -> vec (s m) = [m] [v] cons z v.
an : cat z N N vnil V V.
pushed : vec (s z) = pad z vnil.   %% comment
