peano : type.
nz : peano.
succ : peano -> peano.
tm : type.
lit : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
evs : eval E V -> eval (ss E) (ss V).
instr : type.
halt : instr.
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : eval E V -> instr -> type.
comp_z : compile evz (ins lit halt).
comp_s : conc C1 (ins lit halt) C -> compile D1 C1 -> compile (evs D1) C.
f1 : tm -> tm. ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).   %% comment
compile/f1 : conc C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C. t2 : tm -> tm -> tm.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2). compile/t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C. f3 : tm -> tm -> tm -> tm.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C.
run : eval (ss (ss lit)) (ss (ss lit)) = evs (evs evz).

