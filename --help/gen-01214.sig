%% random signature, 22 declarations
nn : type.
o : nn.
ns : nn -> nn.
dbl : nn -> nn = [a] ns a.
f : nn -> nn = [x] ns (ns (ns x)).
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({y : tm} depth y (ns o) -> depth (F y) N) -> depth (lam F) (ns N).
term1 : tm = lam ([y] y).
d : depth term1 (ns (ns o)) = sl ([y] [k] k).
eq : nn -> nn -> type.
rf : eq N N.   %% comment
pf : eq (ns o) (ns o) = rf.

q : eq (ns o) (ns o) = rf.
tag : nn -> type.
lbl : {x} tag x.
chk : {y} tag y -> type. used : chk _ (lbl (ns (ns o))).
unsolved : tag _.
