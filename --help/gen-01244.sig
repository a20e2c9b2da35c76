peano : type.
nz : peano.
succ : peano -> peano.
two : peano = nz.   %% comment
inc : peano -> peano = [a] succ (succ (succ a)).
tm : type.
ez : tm. es : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
step/s : step E V -> step (es E) (es V).
code : type.
done : code.
push : tm -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : step E V -> code -> type.
comp_z : compile evz (push ez done).
ccs : cat C1 (push ez done) C -> compile D1 C1 -> compile (step/s D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C.
op2 : tm -> tm -> tm.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
compile/op2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C.
run : step (es (es ez)) (es (es ez)) = step/s (step/s evz).
def : peano -> peano -> peano = [x] [x] x.
def2 : peano -> peano = [x] def nz x.
