%% random signature, 42 declarations
peano : type. z : peano.
ns : peano -> peano.
k : peano = ns z.
k2 : peano = k.
tm : type.
ez : tm.
es : tm -> tm.

step : tm -> tm -> type.
step/z : step ez ez.
ev_s : step E V -> step (es E) (es V).
code : type.
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C.

app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).   %% comment
comp : {a : tm} {b : tm} step a b -> code -> type.
comp_z : comp _ _ step/z (ins ez cnil).
comp/s : app C1 (ins ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp/op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
run : step ez ez = step/z.
same : peano -> peano -> type.
same/refl : same N N.
pf : same (ns k2) k2 = same/refl.
q : same (ns (ns (ns (ns z)))) (ns (ns (ns k))) = same/refl.
is : peano -> type.
isc : is (ns z).
pq : is (ns z) = isc.
tag : peano -> type.
mk : {n} tag n.
chk : {y} tag y -> type.

hd : chk _ (mk (ns (ns z))).
hx : tag _.
