%% random signature, 34 declarations
nat : type.
zero : nat.
suc : nat -> nat.
plus2 : nat -> nat = [a] suc (suc a).
f : nat -> nat = [v] suc (suc (suc v)).
add : nat -> nat -> nat -> type.
add/z : {n : nat} add zero n n.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (suc m) n (suc p). der : add zero zero zero = add/z _.
tm : type.   %% comment
lit : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
instr : type.   %% comment
halt : instr.
ins : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {e : tm} {v : tm} ev e v -> instr -> type. comp_z : compile _ _ evz (ins lit halt). compile/s : app C1 (ins lit halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev/f1 D1) C.   %% comment
op2 : tm -> tm -> tm.

ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : app C1 C2 A2 -> app A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f3 D1 D2 D3) C.
ev1 : ev lit lit = evz.   %% comment
