peano : type.
zero : peano.
s : peano -> peano.
exp : type.   %% comment
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type. ev/z : ev zz zz.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
ins : exp -> prog -> prog.
conc : prog -> prog -> prog -> type. conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : ev E V -> unknownname -> type.
comp_z : compile ev/z (ins zz done).
ccs : conc C1 (ins zz done) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : conc C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V2 V1).
comp_f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C. run : ev (ss zz) (ss zz) = evs ev/z.
