num : type.
o : num.
ns : num -> num.
k : num = ns (ns (ns (ns o))).
exp : type.
lit : exp.
inc : exp -> exp.   %% comment
eval : exp -> exp -> type.
eval/z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).

instr : type.
halt : instr.
op : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> instr -> type. comp_z : comp eval/z (op lit halt).
comp_s : conc C1 (op lit halt) C -> comp D1 C1 -> comp (eval/s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : conc C1 halt C -> comp D1 C1 -> comp (eval/f1 D1) C.
dv : eval lit lit = eval/z.
