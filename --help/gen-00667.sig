peano : type.
o : peano.
s : peano -> peano.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({x : term} depth x (s o) -> depth (F x) N) -> depth (abs F) (s N).
ex_t : term = abs ([v] apply (abs ([q] q)) v).
ex : depth ex_t (s (s (s (s (s o))))) = sz/l ([v] [k] depth/ap (sz/l ([q] [g] g)) k). d : depth (abs ([v] abs ([w] v))) (s (s (s o))) = sz/l ([v] [k] sz/l ([w] [g] k)).
tag : peano -> type.
tagged : {x : peano} tag x.
use : {y} tag y -> type.
ok1 : use _ (tagged (s (s (s o)))).
