%% random signature, 37 declarations
peano : type.
z : peano.
ns : peano -> peano.
exp : type.
lit : exp.

es : exp -> exp.

ev : exp -> exp -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (es E) (es V).
prog : type.
cnil : prog.
op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : ev E V -> prog -> type. cc/z : cc ev/z (op lit cnil).

ccs : app C1 (op lit cnil) C -> cc D1 C1 -> cc (evs D1) C.

t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 E1).
comp_t1 : app C1 cnil C -> cc D1 C1 -> cc (ev_t1 D1) C.
ev1 : ev lit lit = ev/z.
tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/l : ({y : tm} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
ex_t : tm = lam ([y] apply (lam ([q] q)) y).
d : sz ex_t (ns (ns (ns (ns z)))) = sz/l ([y] [k] sz/ap (sz/l ([q] [g] g)) k).
tree : type. leaf : tree.
node : tree -> peano -> tree.
tree2 : type.
tt : tree -> tree2.

g : tree = leaf.
def : tree -> tree -> peano = [w] [b] z.   %% comment
