nn : type.
z : nn.   %% comment
ns : nn -> nn.
three : nn = ns z.
add : nn -> nn = [x] ns x.
add2 : nn -> nn = [y] ns (ns y).
e : type. lit : e.
inc : e -> e.
ev : e -> e -> type.
ev_z : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V).
prog : type.
done : prog.
ins : e -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.   %% comment
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : ev E V -> prog -> type.
ccz : compile ev_z (ins lit done).
ccs : conc C1 (ins lit done) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e.

ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> compile D1 C1 -> compile (ev_t1 D1) C. op2 : e -> e -> e.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
dv : ev lit lit = ev_z. 