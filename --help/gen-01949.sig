%% random signature, 19 declarations
peano : type.
z : peano.
s : peano -> peano.
dbl : peano -> peano = [w] s (s (s w)).
f : peano -> peano = [x] s (s x). plus : peano -> peano -> peano -> type.
plus_z : plus z N N.
ps : plus M N P -> plus (s M) N (s P).
one+one : plus (s z) (dbl z) (dbl (s z)) = ps plus_z.
dbl2 : peano -> peano -> type.
di : plus N N M -> dbl2 N M.
d2 : dbl2 (s (s z)) (s (s (s (s z)))) = di (ps (ps plus_z)).
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({x : term} depth x (s z) -> depth (F x) N) -> depth (abs F) (s N).
d : depth (abs ([v] abs ([w] v))) (s (s (s z))) = sz/l ([v] [k] sz/l ([w] [g] k)).
