nn : type.
zero : nn.
ns : nn -> nn.
add : nn -> nn -> nn -> type.
pz : {y} add zero y y.
add/s : {m : nn} {n : nn} {p : nn} add m n p -> add (ns m) n (ns p).
d : add (ns (ns (ns zero))) (ns zero) (ns (ns (ns (ns zero)))) = add/s _ _ _ (add/s (ns zero) (ns zero) (ns (ns zero)) (add/s _ _ _ (pz _))).
pf : add (ns zero) (ns zero) (ns zero) = add/s _ _ _ (pz _).
exp : type.
ez : exp.
inc : exp -> exp.
step : exp -> exp -> type.
evz : step ez ez.

step/s : step E V -> step (inc E) (inc V). instr : type.
cnil : instr.
op : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : step E V -> instr -> type.
ccz : compile evz (op ez cnil).
compile/s : conc C1 (op ez cnil) C -> compile D1 C1 -> compile (step/s D1) C.   %% comment
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> compile D1 C1 -> compile (step/t1 D1) C.
dv : step ez ez = evz.
eq : nn -> nn -> type.

rf : eq N N.
pf2 : eq (ns (ns zero)) (ns (ns zero)) = rf.   %% comment
e : eq (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = rf.
pf3 : eq (ns (ns (ns zero))) (ns (ns (ns zero))) = rf.
