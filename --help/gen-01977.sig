nn : type.
z : nn.
succ : nn -> nn.
c : nn = z. two : nn = succ (succ (succ (succ z))).
inc : nn -> nn = [b] succ (succ b).

tm : type.
lit : tm.
es : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
evs : step E V -> step (es E) (es V).
instr : type.
halt : instr.
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type. apn : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : step E V -> instr -> type.   %% comment
compile/z : compile evz (ins lit halt).
compile/s : conc C1 (ins lit halt) C -> compile D1 C1 -> compile (evs D1) C.
f1 : tm -> tm. step/f1 : step E1 V1 -> step (f1 E1) (f1 V1). compile/f1 : conc C1 halt C -> compile D1 C1 -> compile (step/f1 D1) C.
ev1 : step (es lit) (es lit) = evs evz.
