nat : type.
o : nat. suc : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : add o N N.
add_s : add M N P -> add (suc M) N (suc P).
one+one : add o (suc (suc (suc o))) (suc (suc (suc o))) = add_z.
der : add (suc (suc o)) o (suc (suc o)) = add_s (add_s add_z).
double : nat -> nat -> type.
double/i : add N N M2 -> double N M2.
db : double o o = double/i add_z.   %% comment
tm : type. zz : tm.
es : tm -> tm.
step : tm -> tm -> type.
ev_z : step zz zz.
ev_s : step E V -> step (es E) (es V).
code : type.
halt : code.
op : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : tm} {v : tm} step a v -> code -> type.
cc/z : cc _ _ ev_z (op zz halt).
ccs : conc C1 (op zz halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C. op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (step/op1 D1) C. f2 : tm -> tm -> tm.   %% comment
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).

comp_f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f2 D1 D2) C.
dv : step (es zz) (es zz) = ev_s ev_z.
