%% random signature, 34 declarations
nat : type.
nz : nat.
succ : nat -> nat. exp : type.
lit : exp.
ss : exp -> exp. ev : exp -> exp -> type.
evz : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
halt : prog. ins : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc halt C C. conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : ev E V -> prog -> type.
ccz : compile evz (ins lit halt).
ccs : conc C1 (ins lit halt) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : conc C1 halt C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
compile/t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/t2 D1 D2) C. dv : ev lit lit = evz.
same : nat -> nat -> type.
same/refl : same N N.
pf : same (succ (succ (succ nz))) (succ (succ (succ nz))) = same/refl.
e : same nz nz = same/refl.
tag : nat -> type.
mk : {x} tag x.
use : {m} tag m -> type.
hd : use _ (mk (succ (succ nz))).
hx : tag _.
