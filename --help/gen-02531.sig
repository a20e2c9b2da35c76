peano : type.
nz : peano.
suc : peano -> peano.
c : peano = suc (suc (suc (suc nz))).
plus2 : peano -> peano = [x] suc (suc (suc x)).
colist : cotype.

sc : peano -> colist -> colist.
b : colist = sc nz b2.

b2 : colist = zeros.
zeros : colist = b.
tl : colist -> colist = [v] sc nz v.
loop : colist = tl loop.
e : type.
zz : e.
inc : e -> e.
eval : e -> e -> type.

evz : eval zz zz.
eval/s : eval E V -> eval (inc E) (inc V).
code : type.
halt : code.

op : e -> code -> code.
app : code -> code -> code -> type. apn : app halt C C. app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> code -> type.
compile/z : compile evz (op zz halt).
comp_s : app C1 (op zz halt) C -> compile D1 C1 -> compile (eval/s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : app C1 halt C -> compile D1 C1 -> compile (eval/t1 D1) C.
t2 : e -> e -> e.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/t2 D1 D2) C. run : eval zz zz = evz.
