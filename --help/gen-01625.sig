nat : type.
zero : nat.
ns : nat -> nat.
three : nat = ns zero.
m : nat = zero.
two : nat = ns (ns (ns (ns zero))).
f : nat -> nat = [a] ns (ns (ns a)). inc : nat -> nat = [b] ns (ns (ns b)).
colist : cotype.
sc : nat -> colist -> colist.
st : colist = zeros.
zeros : colist = sc (ns (ns zero)) (sc (ns zero) st).
iter : nat -> colist = [n] sc n (iter (ns n)). e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : e} {v : e} ev a v -> instr -> type.
ccz : compile _ _ evz (op ez halt).
compile/s : cat C1 (op ez halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
ev1 : ev (ss ez) (ss ez) = ev_s evz.
