nn : type. o : nn.
suc : nn -> nn.
two : nn = suc o.
two2 : nn = suc (suc (suc (suc o))).   %% comment
k : nn = suc (suc (suc o)).
f : nn -> nn = [a] suc a.
exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.   %% comment
ev_z : step zz zz.
evs : step E V -> step (inc E) (inc V).
prog : type.
cnil : prog.
ins : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : step E V -> prog -> type.
comp_z : compile ev_z (ins zz cnil).
compile/s : conc C1 (ins zz cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).

compile/t1 : conc C1 cnil C -> compile D1 C1 -> compile (step/t1 D1) C.
run : step (inc (inc zz)) (inc (inc zz)) = evs (evs ev_z).
id : nn -> nn -> type.
id/refl : {n : nn} id n n.
e : id (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = id/refl _.
unit : type.
tt : nn -> unit -> unit.

red : unit -> unit -> unit.
leaf : unit -> unit -> unit.

h : unit -> nn -> unit = [y] [b] red (leaf (tt o (tt b y)) y) y.
