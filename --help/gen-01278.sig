%% random signature, 19 declarations
peano : type.
o : peano.
ns : peano -> peano.

k : peano = ns (ns o).
m : peano = ns (ns (ns o)). three : peano = ns (ns (ns (ns o))).
vec : peano -> type.
nil : vec o.
vc : peano -> vec N -> vec (ns N).
ys : vec (ns (ns o)) = vc (ns (ns o)) (vc (ns o) nil).
cat : vec M -> vec N -> vec P1 -> type.
cat/n : cat nil V V.
cat/c : cat V W U -> cat (vc X V) W (vc X U).
ap : cat nil nil nil = cat/n.   %% comment
eqv : {n : peano} vec n -> vec n -> type.
er : eqv _ V V. e : eqv _ (vc (ns o) nil) (vc (ns o) nil) = er.
grow : {n : peano} vec n -> vec (ns n) = [n] [w] vc (ns o) w.
gv : vec (ns (ns o)) = grow (ns o) (vc k nil).
