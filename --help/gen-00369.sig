nat : type.
o : nat.
ns : nat -> nat.
two : nat = ns o.
three : nat = ns (ns (ns o)).
add : nat -> nat = [x] ns (ns (ns x)). v : nat -> type.
vn : v o.
cons : nat -> v N2 -> v (ns N2).
pair : v two = cons two vn.
exp : type.
ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.
step/s : step E V -> step (es E) (es V).
code : type.
halt : code.
op : exp -> code -> code.
app : code -> code -> code -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {a : exp} {b : exp} step a b -> code -> type. comp/z : comp _ _ step/z (op ez halt).
comp/s : app C1 (op ez halt) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.

f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (step/f1 D1) C.
t2 : exp -> exp -> exp. step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/t2 D1 D2) C. dv : step ez ez = step/z.

lab : nat -> type.
mk : {n} lab n.
holds : {y} lab y -> type.   %% comment
used : holds _ (mk (ns two)).
