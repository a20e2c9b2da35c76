peano : type.
z : peano.
suc : peano -> peano.
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
prog : type.
done : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type. apn : cat done C C. cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : exp} {b : exp} eval e b -> prog -> type. comp_z : comp _ _ evz (op lit done).
ccs : cat C1 (op lit done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).

comp_op1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
run : eval (inc lit) (inc lit) = evs evz.
