nn : type.
zero : nn.
ns : nn -> nn.
vec : nn -> type.
vnil : vec zero.
cons : {m : nn} nn -> vec m -> vec (ns m).
pair : vec (ns (ns zero)) = cons (ns zero) (ns (ns zero)) (cons _ (ns (ns zero)) vnil).
xs : vec (ns zero) = cons _ zero vnil.
append : {i : nn} {j : nn} {p : nn} vec i -> vec j -> vec p -> type. append/nil : append _ _ _ vnil V V.

ac : append _ _ _ V W U -> append _ _ _ (cons _ X V) W (cons _ X U).
ap : append (ns (ns zero)) zero (ns (ns zero)) (cons _ (ns (ns zero)) (cons _ (ns zero) vnil)) vnil (cons _ (ns (ns zero)) (cons _ (ns zero) vnil)) = ac (ac append/nil).   %% comment
eqv : {n : nn} vec n -> vec n -> type.
er : eqv _ V V.   %% comment
eq1 : eqv zero vnil vnil = er.
seq : cotype.
scons : nn -> seq -> seq. evens : seq = scons (ns (ns zero)) zeros.   %% comment
zeros : seq = evens.
b : seq = scons (ns zero) (scons (ns zero) a).
a : seq = b.
ones : seq = scons zero evens2.
evens2 : seq = scons (ns (ns zero)) (scons (ns (ns zero)) odds).
odds : seq = ones.
pre : seq -> seq = [x] scons zero x.
h : seq = pre h.
e : type.

zz : e.
ss : e -> e.
ev : e -> e -> type.
evz : ev zz zz. ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr.
ins : e -> instr -> instr. conc : instr -> instr -> instr -> type. conc/n : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
comp_z : comp evz (ins zz halt).
comp/s : conc C1 (ins zz halt) C -> comp D1 C1 -> comp (ev/s D1) C. op1 : [x] e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
dv : ev zz zz = evz.
