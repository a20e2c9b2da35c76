nat : type.
zero : nat.
succ : nat -> nat. stream : cotype.
cons : nat -> stream -> stream.
evens : stream = cons zero evens.
iter : nat -> stream = [x] cons x (iter (succ x)).
tl : stream -> stream = [b] cons zero b.
hh : stream = tl hh. tm : type.
zz : tm.
inc : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
ev_s : step E V -> step (inc E) (inc V).

prog : type.
cnil : prog.
ins : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).   %% comment
cc : step E V -> prog -> type.
cc/z : cc step/z (ins zz cnil).
comp_s : cat C1 (ins zz cnil) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : tm -> tm.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
cc/f1 : cat C1 cnil C -> cc D1 C1 -> cc (step/f1 D1) C.
run : step (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s step/z).
