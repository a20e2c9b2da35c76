num : type.
nz : num.
s : num -> num. two : num = nz.
m : num = s (s (s (s nz))).
plus2 : num -> num = [b] s b.
tm : type. zz : tm.
ss : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
prog : type.
halt : prog.
ins : tm -> prog -> prog. cat : prog -> prog -> prog -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
ccz : cc step/z (ins zz halt).
comp_s : cat C1 (ins zz halt) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 E1).
cc/t1 : cat C1 halt C -> cc D1 C1 -> cc (ev_t1 D1) C.
run : step (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s step/z).
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
ap : tm2 -> tm2 -> tm2.
sz : tm2 -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/lam : ({y} sz y (s nz) -> sz (F y) N) -> sz (lam F) (s N).
ex_t : tm2 = lam ([y] ap (lam ([q] q)) y).
d : sz ex_t m = sz/lam ([y] [h] sa (sz/lam ([q] [g] g)) h).
eq : num -> num -> type.
eq/refl : eq N N.
q : eq (s (s (s two))) (s (s (s two))) = eq/refl.
p : num -> type.
pc : p (plus2 (plus2 (s two))).
pq : p (s (s (s nz))) = pc.
vd : num -> type.
wd : vd N = wd. 