nn : type.
z : nn.
s : nn -> nn.
k : nn = s (s z).

list : nn -> type.
nil : list z.
vc : nn -> list N -> list (s N).
pair : list (s z) = vc (s (s z)) nil.
cat : list M -> list N -> list P -> type.
an : cat nil V V. cat/cons : cat V W U -> cat (vc X V) W (vc X U).
apd : cat (vc z (vc z nil)) nil (vc z (vc z nil)) = cat/cons (cat/cons an).
eql : {n : nn} list n -> list n -> type.
eqv/r : eql _ V V.
e : eql (s z) (vc (s (s z)) nil) (vc (s (s z)) nil) = eqv/r.
lab : nn -> type.
mk : {x} lab x.
use : {y} lab y -> type.
ok1 : use _ (mk (s z)).
hx : lab _. 