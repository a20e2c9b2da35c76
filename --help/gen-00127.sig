num : type.
zero : num.
ns : num -> num.
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type. app/n : app done C C. app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : eval E V -> instr -> type.
cc/z : cc ev_z (op lit done).
ccs : app C1 (op lit done) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).   %% comment
comp_f1 : app C1 done C -> cc D1 C1 -> cc (eval/f1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V2 V1).
cc/t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V3 V2 V1).
comp_op3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/op3 D1 D2 D3) C. dv : eval (inc (inc lit)) (inc (inc lit)) = ev_s (ev_s ev_z).
