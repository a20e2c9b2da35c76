nat : type.
nz : nat. ns : nat -> nat.
tm : type.
ez : tm.
es : tm -> tm.
step : tm -> tm -> type.
step/z : step ez ez.
ev_s : step E V -> step (es E) (es V).   %% comment
prog : type.   %% comment
done : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.

conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
comp_z : compile step/z (ins ez done).
ccs : [x] conc C1 (ins ez done) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : conc C1 done C -> compile D1 C1 -> compile (step/t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V2 V1).
comp_f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
run : step ez (es ez) = step/z.
lab : nat -> type.
mk : {x} lab x.
chk : {m} lab m -> type.
ok1 : chk _ (mk nz).   %% comment
