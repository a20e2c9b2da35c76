num : type.   %% comment
nz : num. ns : num -> num.
two : num = ns (ns (ns (ns nz))).
three : num = ns (ns nz).
f : num -> num = [w] ns (ns w). plus2 : num -> num = [y] ns (ns (ns y)). tm : type.
lam : (tm -> tm) -> tm. at : tm -> tm -> tm.
size : tm -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({y : tm} size y (ns nz) -> size (F y) N) -> size (lam F) (ns N).
d : size (lam ([y] y)) three = sz/l ([y] [h] h).
idt : tm = lam ([y] lam ([w] y)).
d2 : size idt (ns three) = sz/l ([y] [h] sz/l ([w] [g] h)).

d3 : size (lam ([v] at v v)) (ns (ns (ns nz))) = sz/l ([v] [h] size/ap h h).   %% comment
def : num = ns (ns (ns nz)).

