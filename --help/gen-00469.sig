num : type.
z : num.
ns : num -> num. v : num -> type. vnil : v z.
vcons : num -> v N -> v (ns N).
ys : v (ns (ns z)) = vcons (ns (ns z)) (vcons (ns (ns z)) vnil).
cat : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.
an : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
cat1 : cat (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) (vcons (ns z) (vcons (ns z) vnil)) (vcons (ns (ns z)) (vcons z vnil)) (vcons (ns z) (vcons (ns z) (vcons (ns (ns z)) (vcons z vnil)))) = cat/cons (cat/cons an).
pad : {m : num} v m -> v (ns m) = [m] [w] vcons (ns z) w.
gv : v (ns (ns (ns z))) = pad (ns (ns z)) (vcons z (vcons (ns z) vnil)).
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp. size : exp -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sl : ({y : exp} size y (ns z) -> size (F y) N) -> size (abs F) (ns N).
d : size (abs ([y] abs ([w] y))) (ns (ns (ns z))) = sl ([y] [k] sl ([w] [g] k)).   %% comment
sz1 : size (abs ([y] abs ([w] y))) (ns (ns (ns z))) = sl ([y] [k] sl ([w] [g] k)).   %% comment
