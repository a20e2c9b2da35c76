nn : type.
o : nn.
s : nn -> nn.
vect : nn -> type.
vnil : vect o.
vcons : nn -> vect Nx -> vect (s Nx).
ys : vect (s (s o)) = vcons (s (s o)) (vcons (s o) vnil).
v : vect (s (s o)) = vcons o (vcons (s o) vnil).
app : vect M -> vect N -> vect P -> type.
cat/n : app vnil V V.
ac : app V W U -> app (vcons X V) W (vcons X U).
cat1 : app vnil (vcons (s (s o)) (vcons (s o) vnil)) (vcons (s (s o)) (vcons (s o) vnil)) = cat/n.
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type. sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
size/lam : ({x} size x (s o) -> size (F x) N) -> size (abs F) (s N).
idt : tm = abs ([y] abs ([w] y)).
d : size idt (s (s (s o))) = size/lam ([y] [k] size/lam ([w] [g] k)).
