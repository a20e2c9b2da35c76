%% random signature, 22 declarations
nat : type.
nz : nat.

succ : nat -> nat.
exp : type.
zz : exp. inc : exp -> exp.
eval : exp -> exp -> type.
evz : eval zz zz. ev_s : eval E V -> eval (inc E) (inc V).
instr : type.
halt : instr.
push : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).   %% comment
comp : eval E V -> instr -> type.
ccz : comp evz (push zz halt).
comp/s : conc C1 (push zz halt) C -> comp D1 C1 -> comp (ev_s D1) C. t1 : exp -> exp.

eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (eval/t1 D1) C.
run : eval (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s evz).
