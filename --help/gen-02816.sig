nat : type.
o : nat.
s : nat -> nat.   %% comment
tm : type.
ez : tm.   %% comment
es : tm -> tm.
step : tm -> tm -> type.
step/z : step ez ez.

step/s : step E V -> step (es E) (es V).
code : type.
done : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : step E V -> code -> type.
ccz : compile step/z (push ez done).
compile/s : conc C1 (push ez done) C -> compile D1 C1 -> compile (step/s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).   %% comment
compile/t1 : conc C1 done C -> compile D1 C1 -> compile (ev_t1 D1) C.
f2 : tm -> tm -> tm.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/f2 D1 D2) C.   %% comment
op3 : tm -> tm -> tm -> tm.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (step/op3 D1 D2 D3) C.
ev1 : step ez (es ez) = step/z.
