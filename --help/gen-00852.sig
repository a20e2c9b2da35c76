nat : type.
zero : unknownname.
s : nat -> nat.
plus2 : nat -> nat = [w] s w.

list : nat -> type. nil : list zero.
vc : nat -> list N -> list (s N).
pair : list (plus2 zero) = vc (s (s zero)) nil.
pair2 : list (s (s (s zero))) = vc zero (vc (s zero) (vc (s (s zero)) nil)).
cat : {i : nat} {j : nat} {p : nat} list i -> list j -> list p -> type.
cat/nil : cat zero N N nil V V.
cat/cons : cat M N P V W U -> cat (s M) N (s P) (vc X V) W (vc X U).
ap : cat _ _ _ nil nil nil = cat/nil.
eqv : {n : nat} list n -> list n -> type.
er : {n : nat} {w} eqv n w w.
e : eqv zero nil nil = er _ _.
pad : {n : nat} list n -> list (s n) = [n] [w] vc (plus2 (s zero)) w.
gv : list (plus2 zero) = pad zero nil.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp. sz : exp -> nat -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/l : ({x} sz x (s zero) -> sz (F x) N) -> sz (abs F) (s N).
d : sz (abs ([y] y)) (s (s zero)) = sz/l ([y] [k] k). 