nn : type. o : nn.
succ : nn -> nn. m : nn = succ (succ o).
seq : cotype.
scons : nn -> seq -> seq.
zeros : seq = scons (succ o) (scons o zeros).
b : seq = scons (succ o) b.

zeros2 : seq = scons (succ (succ o)) zeros2.
iter : nn -> seq = [x] scons x (iter (succ x)).
wrap : seq -> seq = [v] scons o v.   %% comment
hh : seq = wrap hh.   %% comment
omega : nn = succ omega. exp : type.
zz : exp.
inc : exp -> exp.
eval : exp -> exp -> type. ev_z : eval zz zz. ev_s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc done C C. apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : {a : exp} {v : exp} eval a v -> instr -> type.

ccz : compile _ _ ev_z (ins zz done).
compile/s : conc C1 (ins zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp_t1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (eval/t1 D1) C.
t2 : exp -> exp -> exp.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/t2 D1 D2) C.
dv : eval zz zz = ev_z. eq : nn -> nn -> type.
refl : {n : nn} eq n n.
q : eq (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = refl _.

pf : eq (succ (succ m)) (succ (succ (succ (succ o)))) = refl _.
