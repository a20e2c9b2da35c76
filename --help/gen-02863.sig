nat : type. zero : nat. succ : nat -> nat.
tm : type.
zz : tm.
inc : tm -> tm. ev : tm -> tm -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (inc E) (inc V).
instr : type.
done : instr. ins : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app done C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> instr -> type.
cc/z : cc ev_z (ins zz done).
cc/s : app C1 (ins zz done) C -> cc D1 C1 -> cc (ev/s D1) C. t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : app C1 done C -> cc D1 C1 -> cc (ev/t1 D1) C.
t2 : tm -> tm -> tm.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/t2 D1 D2) C.

ev1 : ev (inc zz) (inc zz) = ev/s ev_z.
lab : nat -> type.
tagged : {x} lab x.
holds : {m} lab m -> type.
hd : holds _ (tagged (succ zero)).
tree : type.
leaf : tree.
color : type.
node : color -> nat -> color.
mk : tree -> nat -> color.

leaf2 : color -> color.
k : color -> tree -> tree = [a] [b] leaf.
