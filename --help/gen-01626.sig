nat : type.
zero : nat.
succ : nat -> nat.
tm : type.
lit : tm.
ss : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
step/s : step E V -> step (ss E) (ss V).
instr : type.
halt : instr.
op : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
comp_z : cc evz (op lit halt). cc/s : cat C1 (op lit halt) C -> cc D1 C1 -> cc (step/s D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).   %% comment
cc/f1 : cat C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
ev1 : step lit (ss lit) = evz.
tree : type.
node : tree -> tree -> tree. node2 : tree -> tree.
node3 : tree -> nat -> tree.
tree2 : type.
leaf : tree2 -> tree2 -> tree2.
leaf2 : tree2.

red : tree2.   %% comment
f : tree2 -> tree -> tree2 = [x] [w] w.
g : tree2 -> tree2 = [y] y.
