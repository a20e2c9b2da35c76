%% random signature, 22 declarations
num : type.
nz : num. suc : num -> num.
e : type.
lit : e.

inc : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
prog : type.
halt : prog.
op : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : eval E V -> prog -> type.
cc/z : cc evz (op lit halt).
cc/s : app C1 (op lit halt) C -> cc D1 C1 -> cc (evs D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 E1).
cc/op1 : app C1 halt C -> cc D1 C1 -> cc (eval/op1 D1) C. ev1 : eval lit lit = evz.
