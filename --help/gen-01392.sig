%% random signature, 32 declarations
num : type.
zero : num.
suc : num -> num.

str : cotype.
sc : num -> str -> str.
st : str = sc (suc (suc zero)) (sc (suc zero) st2).
st2 : str = sc zero st.
tl : str -> str = [w] sc zero w.
h : str = tl h.
exp : type.
lit : exp.
ss : exp -> exp.   %% comment
eval : exp -> exp -> type.
ev_z : eval lit lit. ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog. op : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app done C C.   %% comment
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3). compile : {a : exp} {v : exp} eval a v -> prog -> type.
comp_z : compile _ _ ev_z (op lit done).
ccs : app C1 (op lit done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C. op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
f2 : exp -> exp -> exp.   %% comment
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
compile/f2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f2 D1 D2) C.
run : eval (ss lit) (ss lit) = ev_s ev_z.
g : num = suc (suc zero) zero.
