nat : type.
zero : nat.
suc : nat -> nat.
tm : type.
ez : tm.   %% comment
ss : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
op : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : tm} {b : tm} ev e b -> instr -> type.
ccz : comp _ _ ev_z (op ez halt).
comp_s : cat C1 (op ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 E1).   %% comment
comp/t1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
dv : ev (ss ez) (ss ez) = ev/s ev_z.
cmp : comp _ _ (ev/s ev_z) (op ez (op ez halt)) = comp_s (apo cat/n) ccz.

same : nat -> nat -> type.
rf : same N N.
q : same (suc (suc zero)) (suc (suc zero)) = rf.
pf : same (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = rf.
q2 : same (suc (suc (suc zero))) (suc (suc (suc zero))) = rf.
tag : nat -> type.
mk : {n : nat} tag n.
chk : {y} tag y -> type.
used : chk _ (mk (suc (suc zero))).
