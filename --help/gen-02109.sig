peano : type.
nz : peano.
ns : peano -> peano.   %% comment
add : peano -> peano = [w] ns (ns (ns w)).
dbl : peano -> peano = [v] ns (ns (ns v)).
exp : type.
lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
halt : instr.
push : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : eval E V -> instr -> type.
comp_z : compile ev_z (push lit halt).
comp_s : app C1 (push lit halt) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> compile D1 C1 -> compile (ev_op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).   %% comment
comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (eval/t3 D1 D2 D3) C. run : eval (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s ev_z).
