nat : type.
o : nat.
ns : nat -> nat.
c : nat = ns (ns (ns (ns o))).
dbl : nat -> nat = [b] ns (ns (ns b)).
dbl2 : nat -> nat = [a] ns (ns a).
exp : type.   %% comment
lit : exp.
ss : exp -> exp.
step : exp -> exp -> type.
evz : step lit lit.
evs : step E V -> step (ss E) (ss V).
prog : type.
done : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).   %% comment
cc : step E V -> prog -> type.
ccz : cc evz (op lit done). cc/s : cat C1 (op lit done) C -> cc D1 C1 -> cc (evs D1) C.
f1 : exp -> exp.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/t2 D1 D2) C. f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3). comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C.
run : step (ss lit) (ss lit) = evs evz.
