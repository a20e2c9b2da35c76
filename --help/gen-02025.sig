nat : type.

nz : nat.
suc : nat -> nat.
exp : type.
lit : exp.
es : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (es E) (es V).
instr : type.   %% comment
cnil : instr.
push : exp -> instr -> instr. cat : instr -> instr -> instr -> type.
apn : cat cnil C C. cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3). comp : {e : exp} {b : exp} eval e b -> instr -> type.
ccz : comp _ _ evz (push lit cnil).
ccs : cat C1 (push lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
dv : eval (es (es lit)) (es (es lit)) = eval/s (eval/s evz).
