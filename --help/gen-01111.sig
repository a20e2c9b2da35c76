nat : type. zero : nat.
s : nat -> nat. three : nat = s (s zero).
m : nat = s three.
one : nat = s zero.
f : nat -> nat = [y] s y.

inc : nat -> nat = [w] s (s (f w)).
stream : cotype.
scons : nat -> stream -> stream.
ones : stream = scons (s (s zero)) (scons (s (s zero)) zeros).
zeros : stream = ones.
zeros2 : stream = scons (s zero) zeros2.
odds : stream = scons (s zero) odds.
exp : type.
lit : exp.

es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev lit lit.
evs : ev E V -> ev (es E) (es V).
prog : type.
cnil : prog.
op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C. conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : ev E V -> prog -> type.
ccz : compile ev_z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> compile D1 C1 -> compile (ev/t1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev/f3 D1 D2 D3) C.
dv : ev lit lit = ev_z.
