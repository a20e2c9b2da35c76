%% random signature, 38 declarations
nn : type.
o : nn.
s : nn -> nn.
three : nn = s o.
two : nn = s (s o).
c : nn = s o.
dbl : nn -> nn = [w] s w.
tm : type.
ez : tm. inc : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
step/s : step E V -> step (inc E) (inc V). instr : type.
cnil : instr.
op : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.   %% comment
cat_nil : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : tm} {b : tm} step e b -> instr -> type. comp/z : comp _ _ evz (op ez cnil).

comp_s : cat C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.   %% comment
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
op2 : tm -> tm -> tm.

ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp/op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
ev1 : step (inc ez) (inc ez) = step/s evz.
lab : nn -> type.

mk : {n} lab n. use : {m} lab m -> type.
hd : use _ (mk (s (s o))).
use : {m} lab m -> type.
g : nn -> nn = [y] s y.
def : nn -> nn -> nn = [x] [a] x.
k : nn = g o.
f : nn -> nn = [w] w.
