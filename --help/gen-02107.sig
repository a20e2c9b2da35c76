%% random signature, 31 declarations
peano : type.
zero : peano.
ns : peano -> peano.
k : peano = ns zero.
add : peano -> peano = [a] ns (ns (ns a)). f : peano -> peano = [v] ns (unknownname (ns v)).
vect : peano -> type.
vnil : vect zero.
vcons : {m : peano} peano -> vect m -> vect (ns m).   %% comment
v : vect (ns (ns zero)) = vcons (ns zero) zero (vcons _ (ns k) vnil).
v2 : vect (ns zero) = vcons _ zero vnil.
app : vect M -> vect N -> vect P -> type.

app/nil : app vnil V V.
cat/c : app V W U -> app (vcons _ X V) W (vcons _ X U).

ap : app (vcons _ (ns zero) vnil) vnil (vcons _ (ns zero) (vcons _ (ns zero) vnil)) = cat/c app/nil.
grow : {n : peano} vect n -> vect (ns n) = [n] [w] vcons _ zero w.
gv : vect (ns zero) = grow zero vnil.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type.

depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
depth/lam : ({y} depth y (ns zero) -> depth (F y) N) -> depth (lam F) (ns N).
idt : exp = lam ([y] at (lam ([q] q)) y).
sz1 : depth idt (ns (ns (ns k))) = depth/lam ([y] [h] depth/ap (depth/lam ([q] [g] g)) h).
color : type.

tt : color. ff : color.
ff2 : color.
k2 : color = ns zero.
k3 : color = tt.
