num : type.
zero : num.
suc : num -> num.
k : num = suc (suc (suc (suc zero))).
two : num = suc (suc (suc zero)).
tm : type.
ez : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
instr : type.
halt : instr.
push : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.   %% comment
conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).   %% comment
comp : eval E V -> instr -> type.
ccz : comp ev_z (push ez halt).
ccs : conc C1 (push ez halt) C -> comp D1 C1 -> comp (evs D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.
ev1 : eval ez ez = ev_z.
tree : type.
red : tree -> tree -> tree.
unit : type.
ff : unit.
mk : tree -> tree -> unit.
