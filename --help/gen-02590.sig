nn : type.
o : nn.

succ : nn -> nn.
three : nn = o.
dbl : nn -> nn = [x] succ (succ x).
dbl2 : nn -> nn = [v] succ (succ (succ v)).   %% comment
sum : nn -> nn -> nn -> type.
sum_z : sum o N1 N1.
ps : sum M N P -> sum (succ M) N (succ P).
der : sum (dbl (succ o)) (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ three)))))) = ps (ps (ps sum_z)).
one+one : sum (succ (succ (succ three))) (succ o) (dbl (dbl three)) = ps (ps (ps sum_z)).
exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.
ev_z : step zz zz.
evs : step E V -> step (inc E) (inc V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). comp : {e : exp} {v : exp} step e v -> instr -> type.
comp/z : comp _ _ ev_z (ins zz halt).
ccs : cat C1 (ins zz halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (step/op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
ev1 : step (inc zz) (inc zz) = evs ev_z.
tree : type.
red : tree -> tree -> tree.
leaf : tree -> tree -> tree. k : tree -> nn = [b] succ (succ (succ o)).
