peano : type.
nz : peano.
suc : peano -> peano. k : peano = suc (suc nz).
two : peano = suc (suc nz).
two2 : peano = suc (suc (suc (suc nz))).
add : peano -> peano = [a] suc (suc a).
plus2 : peano -> peano = [w] suc (suc (suc w)).
e : type.
ez : e.
es : e -> e.
step : e -> e -> type.
ev_z : step ez ez.
step/s : step E V -> step (es E) (es V).
code : type.   %% comment
cnil : code.
op : e -> code -> code.
app : code -> code -> code -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : {a : e} {v : e} step a v -> code -> type.
compile/z : compile _ _ ev_z (op ez cnil).
comp_s : app C1 (op ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
op2 : e -> e -> e.

ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
compile/op2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C. f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V3 V2 V1).
compile/f3 : app C1 C2 A2 -> app A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f3 D1 D2 D3) C.
run : step (es ez) (es ez) = step/s ev_z.   %% comment
mark : peano -> type. mk : {n} mark n.
use : {y} mark y -> type.
ok1 : use _ (mk (suc (suc (suc nz)))).   %% comment
free : mark _.
