nn : type.
z : nn.
ns : nn -> nn.
pl : nn -> nn -> nn -> type.
pz : pl z N N.
pl/s : pl M N P -> pl (ns M) N (ns P).
d : pl z (ns (ns z)) (ns (ns z)) = pz.
one+one : pl (ns (ns (ns z))) (ns z) (ns (ns (ns (ns z)))) = pl/s (pl/s (pl/s pz)).
der : pl (ns (ns z)) (ns z) (ns (ns (ns z))) = pl/s (pl/s pz).   %% comment
tm : type.
zz : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz. ev_s : ev E V -> ev (ss E) (ss V).   %% comment
prog : type.
halt : prog.
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : ev E V -> prog -> type. compile/z : compile ev/z (push zz halt).
comp_s : conc C1 (push zz halt) C -> compile D1 C1 -> compile (ev_s D1) C.   %% comment
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : conc C1 halt C -> compile D1 C1 -> compile (ev/t1 D1) C.

run : ev (ss zz) (ss zz) = ev_s ev/z.
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
at : tm2 -> tm2 -> tm2.
sz : tm2 -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sl : ({y} sz y (ns z) -> sz (F y) N) -> sz (lam F) (ns N).
ex : sz (lam ([v] at v v)) (ns (ns (ns z))) = sl ([v] [h] sz/ap h h).
impl : nn -> type.
wd : impl N = wd.
