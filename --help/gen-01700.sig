%% random signature, 26 declarations
nat : type.
zero : nat.

suc : nat -> nat.
f : nat -> nat = [a] suc (suc (suc a)).
e : type.
zz : e.
ss : e -> e.
step : e -> e -> type.
step/z : step zz zz.
step/s : step E V -> step (ss E) (ss V).
code : type.
done : code.
op : e -> code -> code.
app : code -> code -> code -> type.
app/n : app done C C. app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {a : e} {v : e} step a v -> code -> type.
comp_z : comp _ _ step/z (op zz done).
ccs : app C1 (op zz done) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
ev1 : step (ss (ss zz)) (ss (ss zz)) = step/s (step/s step/z).
eq : nat -> nat -> type.
rf : {m : nat} eq m m.
eq1 : eq (suc zero) (suc zero) = rf _.
