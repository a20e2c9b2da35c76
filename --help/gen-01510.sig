nn : type.
o : nn.
s : nn -> nn.
exp : type.   %% comment
ez : exp.
es : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V).
instr : type. halt : instr.
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app halt C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : exp} {b : exp} eval a b -> instr -> type.
comp_z : comp _ _ ev_z (ins ez halt).
ccs : app C1 (ins ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
dv : eval ez ez = ev_z.
