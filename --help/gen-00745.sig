nat : type.
z : nat.

suc : nat -> nat.
colist : cotype.   %% comment
sc : nat -> colist -> colist.
ones : colist = sc z ones.
tl : colist -> colist = [w] sc z w.
h : colist = tl h.
exp : type.   %% comment
ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.
evs : step E V -> step (es E) (es V).
prog : type.
done : prog.

op : exp -> prog -> prog.   %% comment
cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : step E V -> prog -> type.
compile/z : compile step/z (op ez done). compile/s : cat C1 (op ez done) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1). compile/op1 : cat C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).   %% comment
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
ev1 : step (es ez) (es ez) = evs step/z.
kk : nat -> type -> type.
