nn : type.
o : nn.
suc : nn -> nn.
list : nn -> type.
vnil : list o.
cons : nn -> list N' -> list (suc N').
xs : list (suc (suc (suc (suc o)))) = cons (suc (suc o)) (cons (suc o) (cons (suc o) vnil)).
xs2 : list (suc o) = cons o vnil.
eql : list N -> list N -> type.
eqv/r : eql V V.
eq1 : eql (cons o (cons o vnil)) (cons o (cons o vnil)) = eqv/r.
pad : {n : nn} list n -> list (suc n) = [n] [v] cons (suc o) v.
gv : list (suc o) = pad o vnil.
exp : type.
zz : exp.
ss : exp -> exp.
step : exp -> exp -> type.
ev_z : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
code : type.
halt : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.   %% comment
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : {a : exp} {v : exp} step a v -> code -> type. comp_z : cc _ _ ev_z (push zz halt).
ccs : cat C1 (push zz halt) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C. t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 E1).
comp_t1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (step/t1 D1) C.   %% comment
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V2 V1).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : step (ss zz) (ss zz) = ev_s ev_z.
impl : nn -> type.
wd : impl N = wd.
