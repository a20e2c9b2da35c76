peano : type.
nz : peano.
ns : peano -> peano.
add : peano -> peano = [v] ns v.
dbl : peano -> peano = [a] ns (ns (ns a)).
exp : type.

ez : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev ez ez.
evs : ev E V -> ev (inc E) (inc V).
instr : type.
halt : instr. op : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : ev E V -> instr -> type.
cc/z : cc ev_z (op ez halt).
comp_s : conc C1 (op ez halt) C -> cc D1 C1 -> cc (evs D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V2 V1).
comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
dv : ev ez ez = ev_z.
