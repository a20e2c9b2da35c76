%% random signature, 31 declarations
nat : type. z : nat. succ : nat -> nat. c : nat = succ (succ (succ (succ z))).
k : nat = z.   %% comment
three : nat = k. e : type. zz : e.
es : e -> e.
step : e -> e -> type.
ev_z : step zz zz.
ev_s : step E V -> step (es E) (es V).
prog : type.
cnil : prog.
ins : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
comp_z : cc ev_z (ins zz cnil).
cc/s : cat C1 (ins zz cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1). cc/f1 : cat C1 cnil C -> cc D1 C1 -> cc (step/f1 D1) C.
ev1 : step (es zz) (es zz) = ev_s ev_z.
tag : nat -> type.
lbl : {n} tag n.
chk : {m} tag m -> type. used : chk _ (lbl (succ (succ (succ k)))). k2 : nat -> nat = [w] w.
g : nat -> nat -> nat = [y] [a] succ (succ y).
