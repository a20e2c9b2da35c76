nn : type.
z : nn.
ns : nn -> nn. one : nn = ns (ns z).
m : nn = z.
inc : nn -> nn = [a] ns a.
e : type.
zz : e. ss : e -> e.
ev : e -> e -> type. ev/z : ev zz zz.

ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
halt : prog.
ins : e -> prog -> prog. conc : prog -> prog -> prog -> type.
apn : conc halt C C. conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). compile : ev E V -> prog -> type.
comp_z : compile ev/z (unknownname zz halt).
compile/s : conc C1 (ins zz halt) C -> compile D1 C1 -> compile (ev/s D1) C.
f1 : e -> e. ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile D1 C1 -> compile (ev/f1 D1) C.
ev1 : ev (ss zz) (ss zz) = ev/s ev/z.
lab : nn -> type.
tagged : {n : nn} lab n.
holds : {y} lab y -> type.
ok1 : holds _ (tagged m).

unsolved : lab _.
def : nn -> nn -> nn = [b] [a] z.   %% comment
