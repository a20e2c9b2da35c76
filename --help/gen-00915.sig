nat : type.   %% comment
nz : nat. s : nat -> nat.

m : nat = s (s nz).   %% comment
c : nat = s m.
dbl : nat -> nat = [y] s (s (s y)).
f : nat -> nat = [a] s (s (s a)).
exp : type. lit : exp.
es : exp -> exp.
step : exp -> exp -> type.
ev_z : step lit lit.
step/s : step E V -> step (es E) (es V).
code : type.
cnil : code.
ins : exp -> code -> code.

cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). comp : {a : exp} {v : exp} step a v -> code -> type. ccz : comp _ _ ev_z (ins lit cnil).
comp_s : cat C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (step/f1 D1) C.
run : step (es lit) (es lit) = step/s ev_z.
