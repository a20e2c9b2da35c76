nat : type.
zero : nat.
succ : nat -> nat.
three : nat = succ zero.
c : nat = succ (succ (succ zero)).
f : nat -> nat = [v] succ (succ v). tm : type.
lit : tm. ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
halt : instr.

push : tm -> instr -> instr.
app : instr -> instr -> instr -> type.

app_nil : app halt C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : eval E V -> instr -> type.
comp_z : cc evz (push lit halt).
ccs : app C1 (push lit halt) C -> cc D1 C1 -> cc (ev_s D1) C.
op1 : tm -> tm.

eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> cc D1 C1 -> cc (eval/op1 D1) C. op2 : tm -> tm -> tm. eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
cc/op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/op2 D1 D2) C.
dv : eval lit lit = evz.
cd : cc evz (push lit halt) = comp_z.
mark : nat -> type.
tagged : {x} mark x.
use : {m} mark m -> type.   %% comment
hd : use _ (tagged (succ (succ zero))).
