nat : type.

nz : nat.
succ : nat -> nat.
plus : nat -> nat -> nat -> type.
plus/z : plus nz N N.
ps : plus M N P1 -> plus (succ M) N (succ P1). der : plus (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = ps (ps (ps plus/z)).
exp : type.
lit : exp.
inc : exp -> exp.   %% comment
step : exp -> exp -> type.
ev_z : step lit lit.
evs : step E V -> step (inc E) (inc V).
prog : type. cnil : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). comp : step E V -> prog -> type. ccz : comp ev_z (op lit cnil).
ccs : cat C1 (op lit cnil) C -> comp D1 C1 -> comp (evs D1) C.
t1 : exp -> exp. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> comp D1 C1 -> comp (step/t1 D1) C.
f2 : exp -> exp -> exp.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/f2 D1 D2) C. op3 : exp -> exp -> exp -> exp.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3). comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (step/op3 D1 D2 D3) C.
dv : step (inc lit) (inc lit) = evs ev_z.
cmp : comp (evs ev_z) (op lit (op lit cnil)) = ccs (cat/o cat_nil) ccz. 