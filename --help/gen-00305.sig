peano : type.
nz : peano.
suc : peano -> peano.
c : peano = suc (suc nz).
dbl : peano -> peano = [b] suc (suc b).
e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type. halt : instr.
op : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app halt C C.   %% comment
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> instr -> type.
comp_z : compile evz (op ez halt).
comp_s : app C1 (op ez halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : e -> e.   %% comment
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> compile D1 C1 -> compile (eval/f1 D1) C.

t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
compile/t2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
dv : eval (ss ez) (ss ez) = ev_s evz.
bool : type.
ff : peano -> bool.
leaf : bool.   %% comment
red : bool.   %% comment
f : peano -> bool = [x] ff (suc nz).
