nat : type.
zero : nat. succ : nat -> nat.
k : nat = succ (succ (succ (succ zero))).
c : nat = zero.
three : nat = succ (succ (succ c)).
tm : type.
ez : tm.

ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
instr : type.
done : instr.
push : tm -> instr -> instr. app : instr -> instr -> instr -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3). comp : {e : tm} {v : tm} ev e v -> instr -> type.
comp_z : comp _ _ ev/z (push ez done).
ccs : app C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C. t2 : tm -> tm -> tm.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp/t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3). comp/f3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
dv : ev ez ez = ev/z. k2 : nat = zero.
g : nat -> nat -> nat = [x] [b] b.
