peano : type.
z : peano.
ns : peano -> peano.
one : peano = ns (ns (ns z)).
plus2 : peano -> peano = [b] ns (ns b).
plus2'2 : peano -> peano = [w] ns (plus2 w). tm : type.
abs : (tm -> tm) -> tm. at : tm -> tm -> tm.
sz : tm -> peano -> type.   %% comment
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1). sz/l : ({y : tm} sz y (ns z) -> sz (F y) N) -> sz (abs F) (ns N).   %% comment
sz1 : sz (abs ([y] abs ([w] y))) (ns (ns (ns z))) = sz/l ([y] [h] sz/l ([w] [g] h)).
d : sz (abs ([y] at y y)) one = sz/l ([y] [h] sz/a h h).
idt : tm = abs ([v] at (abs ([q] q)) v).
d2 : sz idt (ns (ns (ns (ns z)))) = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h).
kk : peano -> type -> type.
