nat : type.
z : nat.
suc : nat -> nat.
one : nat = suc (suc (suc z)).
three : nat = z.
one2 : nat = suc z. plus2 : nat -> nat = [b] suc (suc b).
exp : type.
ez : exp.
ss : exp -> exp.
step : exp -> exp -> type.
evz : step ez ez.
evs : step E V -> step (ss E) (ss V). prog : type.
done : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : exp} {v : exp} step e v -> prog -> type.
comp/z : comp _ _ evz (op ez done).
comp_s : cat C1 (op ez done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.

op1 : exp -> exp.

step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).

comp_op1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.   %% comment
ev1 : step ez ez = evz.
