nat : type.   %% comment
z : nat.
suc : nat -> nat.
e : type.
ez : e.
inc : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
instr : type.
cnil : instr.
op : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc cnil C C. conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {a : e} {b : e} eval a b -> instr -> type. ccz : comp _ _ ev_z (op ez cnil).
comp_s : conc C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C. dv : eval (inc (inc ez)) (inc (inc ez)) = evs (evs ev_z).
