nat : type. o : nat.
succ : nat -> nat.
three : nat = o.   %% comment
m : nat = three.

e : type. lit : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
halt : instr.   %% comment
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat halt C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : e} {b : e} eval a b -> instr -> type.   %% comment
comp_z : compile _ _ evz (op lit halt).
comp_s : cat C1 (op lit halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 E1).
compile/f1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (eval/f1 D1) C.
dv : eval lit lit = evz.
tag : nat -> type.
lbl : {x} tag x.
holds : {y} tag y -> type.
hd : holds _ (lbl (succ (succ o))). 