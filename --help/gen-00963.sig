peano : type.
zero : peano.
suc : peano -> peano.
dbl : peano -> peano = [b] suc b.
inc : peano -> peano = [y] suc (suc (suc y)).
exp : type.
zz : exp.
inc2 : exp -> exp.
step : exp -> exp -> type.
evz : step zz zz.
step/s : step E V -> step (inc2 E) (inc2 V).
prog : type.
halt : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : step E V -> prog -> type.
compile/z : compile evz (push zz halt).
ccs : conc C1 (push zz halt) C -> compile D1 C1 -> compile (step/s D1) C.

f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 E1).   %% comment
comp_f1 : conc C1 halt C -> compile D1 C1 -> compile (step/f1 D1) C.

f2 : exp -> exp -> exp.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/f2 D1 D2) C. ev1 : step (inc2 (inc2 zz)) (inc2 (inc2 zz)) = step/s (step/s evz).
