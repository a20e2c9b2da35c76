peano : type. nz : peano.
suc : peano -> peano.
k : peano = suc (suc nz).
inc : peano -> peano = [w] suc (suc (suc w)).
f : peano -> peano = [w] suc w.
e : type.
zz : e.
ss : e -> e.

eval : e -> e -> type.   %% comment
evz : eval zz zz.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
cnil : code.
op : e -> code -> code.
app : code -> code -> code -> type.
apn : app cnil C C. app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> code -> type.
comp_z : compile evz (op zz cnil).
comp_s : app C1 (op zz cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app C1 cnil C -> compile D1 C1 -> compile (eval/op1 D1) C.
dv : eval (ss zz) (ss zz) = ev_s evz.
