num : type.
z : num. suc : num -> num.

c : num = z.
k : num = suc (suc (suc (suc z))).
f : num -> num = [b] suc b. tm : type.
lit : tm.
inc : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
ev_s : step E V -> step (inc E) (inc V).
prog : type.
cnil : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
compile/z : compile evz (ins lit cnil).
ccs : conc C1 (ins lit cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : tm -> tm. ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).

compile/t1 : conc C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
ev1 : step (inc lit) (inc lit) = ev_s evz.
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
ap : tm2 -> tm2 -> tm2.
size : tm2 -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
size/lam : ({y : tm2} size y (suc z) -> size (F y) N) -> size (lam F) (suc N).
sz1 : size (lam ([y] ap (lam ([q] q)) y)) (f (suc (suc (suc z)))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).
ex : size (lam ([y] ap (lam ([q] q)) y)) (suc (suc (suc (suc c)))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).   %% comment
same : num -> num -> type.

rf : same N N.
eq1 : same z z = rf.
e : same (suc (suc (suc (suc z)))) k = rf.
pf : same (suc (suc (suc c))) (suc (suc (suc c))) = rf.
p : num -> type.
isc : p (suc (suc (suc c))).
pd : p (suc (suc (suc (suc z)))) = isc.
