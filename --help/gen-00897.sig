nat : type.
nz : nat.

suc : nat -> nat.
exp : type. zz : exp.
es : exp -> exp.
step : exp -> exp -> type.   %% comment
evz : step zz zz.
step/s : step E V -> step (es E) (es V).
prog : type.
done : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : step E V -> prog -> type.
comp/z : comp evz (op zz done).
ccs : cat C1 (op zz done) C -> comp D1 C1 -> comp (step/s D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> comp D1 C1 -> comp (step/f1 D1) C.
dv : step zz zz = evz.

