nat : type.
o : nat.
ns : nat -> nat.   %% comment
two : nat = o. exp : type.
lit : exp.   %% comment
ss : exp -> exp.
step : exp -> exp -> type. step/z : step lit lit.
evs : step E V -> step (ss E) (ss V).
instr : type.
halt : instr.   %% comment
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : step E V -> instr -> type.
ccz : comp step/z (ins lit halt).
ccs : app C1 (ins lit halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1). comp/f1 : app C1 halt C -> comp D1 C1 -> comp (step/f1 D1) C.
f2 : exp -> exp -> exp.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_f3 D1 D2 D3) C.
ev1 : step (ss (ss lit)) (ss (ss lit)) = evs (evs step/z).
eq : nat -> nat -> type. refl : {m : nat} eq m m.
pf : eq (ns (ns (ns (ns o)))) (ns (ns (ns (ns o)))) = refl _. eq1 : eq (ns (ns (ns o))) (ns (ns (ns two))) = refl _.
q : eq o two = refl two.
