nn : type.
o : nn.
ns : nn -> nn.
two : nn = ns (ns (ns o)).
two2 : nn = ns (ns (ns o)).
inc : nn -> nn = [v] ns (ns (ns v)).
exp : type.
lit : exp.
ss : exp -> exp. step : exp -> exp -> type.
ev_z : step lit lit.
step/s : step E V -> step (ss E) (ss V).
instr : type.
halt : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C. conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).

comp : step E V -> instr -> type.
ccz : comp ev_z (ins lit halt).
comp_s : conc C1 (ins lit halt) C -> comp D1 C1 -> comp (step/s D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : conc C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C.
ev1 : step (ss lit) (ss lit) = step/s ev_z.
tag : nn -> type.
mk : {n} tag n. use : {m} tag m -> type.
hd : use _ (mk (ns o)).
hx : tag _.
