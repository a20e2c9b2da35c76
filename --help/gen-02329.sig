num : type.
o : num.
suc : num -> num. e : type.
lit : e.
inc : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V).
prog : type.
halt : prog. push : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3). cc : eval E V -> prog -> type.
comp_z : cc evz (push lit halt).

cc/s : app C1 (push lit halt) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
cc/op1 : app C1 halt C -> cc D1 C1 -> cc (eval/op1 D1) C.
dv : eval (inc (inc lit)) (inc (inc lit)) = ev_s (ev_s evz).
lab : num -> type.
tagged : {n : num} lab n.
use : {y} lab y -> type.
hd : use _ (tagged o).
