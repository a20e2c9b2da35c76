nn : type.
o : nn.
succ : nn -> nn.
m : nn = succ (succ (succ (succ o))).
inc : nn -> nn = [a] succ a.
sum : nn -> nn -> nn -> type.   %% comment
sum_z : {n : nn} sum o n n.
sum/s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (succ m) n (succ p).
pf : sum o o o = sum_z _.
exp : type.
ez : exp.
es : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (es E) (es V). code : type.
halt : code.
ins : exp -> code -> code.
conc : code -> code -> code -> type. conc/n : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : ev E V -> code -> type.
comp_z : compile evz (ins ez halt).
comp_s : conc C1 (ins ez halt) C -> compile D1 C1 -> compile (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).   %% comment
compile/f1 : conc C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_op3 D1 D2 D3) C.
run : ev (es (es ez)) (es (es (es ez))) = ev_s (ev_s evz).
