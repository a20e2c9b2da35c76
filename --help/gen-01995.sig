nat : type.
z : nat.
ns : nat -> nat.
vec : nat -> type.
vnil : vec z.
vc : nat -> vec N -> vec (ns N).
ys : vec (ns (ns z)) = vc (ns (ns z)) vnil.
eql : {n : nat} vec n -> vec n -> type. eqv/r : {n : nat} {w} eql n w w.
e : eql _ (vc z vnil) (vc z vnil) = eqv/r _ _.
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.

eval/z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
code : type.

cnil : code. op : exp -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.   %% comment
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : exp} {b : exp} eval a b -> code -> type.
comp_z : compile _ _ eval/z (op lit cnil).
comp_s : cat C1 (op lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
t2 : exp -> exp -> exp.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
compile/t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
compile/op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op3 D1 D2 D3) C.
run : eval (inc lit) (inc lit) = eval/s eval/z.
