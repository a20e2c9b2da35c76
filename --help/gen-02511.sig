nat : type.
nz : nat.
succ : nat -> nat.
two : nat = succ nz.
tm : type.
zz : tm. ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
done : instr.
ins : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app done C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {e : tm} {b : tm} ev e b -> instr -> type. comp_z : compile _ _ ev/z (ins zz done).
comp_s : app C1 (ins zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C.
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : app C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev/t1 D1) C.
t2 : tm -> tm -> tm.   %% comment
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).

compile/t2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
run : ev zz zz = ev/z.
