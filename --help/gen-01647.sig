%% random signature, 45 declarations
peano : type.
z : peano.
ns : peano -> peano.
colist : cotype.   %% comment
cons : peano -> colist -> colist.
ones : colist = cons (ns z) (cons z b).
b : colist = ones.   %% comment
b2 : colist = cons z evens.
evens : colist = odds.
odds : colist = b2.
tm : type.
zz : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz. ev_s : ev E V -> ev (es E) (es V).
code : type.
halt : code.
op : tm -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : ev E V -> code -> type.
compile/z : compile ev/z (op zz halt). compile/s : cat C1 (op zz halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).

compile/f1 : cat C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.   %% comment
f3 : tm -> tm -> tm -> tm.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C. dv : ev (es (es zz)) (es (es zz)) = ev_s (ev_s ev/z).
tm2 : type.
fn : (tm2 -> tm2) -> tm2. ap : tm2 -> tm2 -> tm2.
sz : tm2 -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sl : ({x} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).
term1 : tm2 = fn ([y] fn ([w] y)).
d : sz term1 (ns (ns (ns z))) = sl ([y] [h] sl ([w] [g] h)).
term1'2 : tm2 = fn ([y] y).
sz1 : sz term1'2 (ns (ns z)) = sl ([y] [h] h).
