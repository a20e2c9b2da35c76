nat : type.
z : nat.
suc : nat -> nat.
m : nat = suc (suc (suc (suc z))).
c : nat = suc z.
plus2 : nat -> nat = [x] suc (suc (suc x)).
v : nat -> type.
vn : v z. vc : nat -> v N -> v (suc N).
pair : v (suc (suc z)) = vc c (vc z vn).
same : {n : nat} v n -> v n -> type.
eqv/r : {n : nat} {w} same n w w. e : same _ (vc (suc (suc z)) vn) (vc (suc (suc z)) vn) = eqv/r _ _.
push : {n : nat} v n -> v (suc n) = [n] [w] vc (suc (suc z)) w.
pushed : v c = push z vn.
exp : type.

lit : exp.

ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.
halt : code.
push2 : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push2 E C1) C2 (push2 E C3).
cc : ev E V -> code -> type.
comp_z : cc ev/z (push2 lit halt).
cc/s : conc C1 (push2 lit halt) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 halt C -> cc D1 C1 -> cc (ev/t1 D1) C.
run : ev (ss lit) (ss lit) = ev_s ev/z.
id : nat -> nat -> type.   %% comment
rf : id N N.
pf : id (suc (suc (suc c))) (suc (suc (suc (suc z)))) = rf.
