peano : type.
nz : peano. ns : peano -> peano.
exp : type.
ez : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval ez ez.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.
cc/z : cc ev_z (ins ez halt).
comp_s : conc C1 (ins ez halt) C -> cc D1 C1 -> cc (eval/s D1) C. t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : conc C1 halt C -> cc D1 C1 -> cc (eval/t1 D1) C.
f2 : exp -> exp -> exp.

eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/f2 D1 D2) C.
dv : eval ez ez = ev_z.
bool : type. red : bool.
red2 : peano -> peano -> bool.   %% comment
node : peano -> bool.
bool2 : type.
tt : bool2.
g : bool = red2 nz nz.
g2 : bool2 -> bool -> bool2 = [a] [a] tt.   %% comment
f : peano = ns (ns (ns nz)).
