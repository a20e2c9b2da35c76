nn : type.
o : nn.
ns : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : sum o N N.
ps : sum M N P -> sum (ns M) N (ns P).
pf : sum o o o = sum_z.
d : sum o o o = sum_z.
one+one : sum o (ns (ns (ns o))) (ns (ns (ns o))) = sum_z.
double : nn -> nn -> type.
di : sum N N M -> double N M.
d2 : double (ns o) (ns (ns o)) = di (ps sum_z).
v : nn -> type.
vn : v o.
vc : {m : nn} nn -> v m -> v (ns m).
xs : v o = vn.
ys : v (ns (ns (ns o))) = vc _ o (vc _ o (vc o (ns o) vn)).
cat : {m : nn} {j : nn} {k : nn} v m -> v j -> v k -> type.
cat/n : cat _ _ _ vn V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc _ X V) W (vc _ X U). cat1 : cat o (ns (ns o)) (ns (ns o)) vn (vc _ (ns o) (vc _ (ns (ns o)) vn)) (vc _ (ns o) (vc _ (ns (ns o)) vn)) = cat/n.

eqv : {n : nn} v n -> v n -> type.
er : {n : nn} {w} eqv n w w.
ev : eqv (ns (ns o)) (vc _ (ns (ns o)) (vc _ (ns (ns o)) vn)) (vc _ (ns (ns o)) (vc _ (ns (ns o)) vn)) = er _ _.

