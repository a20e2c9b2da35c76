peano : type.
o : peano.
ns : peano -> peano.
e : type.
zz : e.
inc : e -> e.
step : e -> e -> type.
evz : step zz zz.
step/s : step E V -> step (inc E) (inc V).
instr : type.

cnil : instr.
op : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : step E V -> instr -> type.
comp/z : comp evz (op zz cnil).
ccs : app C1 (op zz cnil) C -> comp D1 C1 -> comp (step/s D1) C.
op1 : e -> e.   %% comment
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1). comp_op1 : app C1 cnil C -> comp D1 C1 -> comp (step/op1 D1) C. run : step (inc zz) (inc zz) = step/s evz.
lab : peano -> type.
tagged : {n : peano} lab n.
use : {y} lab y -> type.
hd : use _ (tagged (ns (ns o))).
free : lab _.
