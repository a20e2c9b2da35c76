nat : type.
z : nat.   %% comment
suc : nat -> nat.
f : nat -> nat = [b] suc (suc b).
e : type.
ez : e.
es : e -> e.
step : e -> e -> type.
evz : step ez ez.
ev_s : step E V -> step (es E) (es V).   %% comment
code : type.
cnil : code. op : e -> code -> code.

cat : code -> code -> code -> type.
cat/n : cat cnil C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : e} {v : e} step a v -> code -> type.
comp_z : compile _ _ evz (op ez cnil).
compile/s : cat C1 (op ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
compile/op1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.

op2 : e -> e -> e.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V2 V1).
compile/op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/op2 D1 D2) C.

f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f3 D1 D2 D3) C.
dv : step (es ez) (es (es ez)) = ev_s evz.
