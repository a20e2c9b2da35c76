num : type.
nz : num.
suc : num -> num.
e : type.
zz : e. inc : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.   %% comment
halt : instr.
push : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc halt C C. apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : e} {b : e} eval a b -> instr -> type.
ccz : cc _ _ ev_z (push zz halt).
comp_s : conc C1 (push zz halt) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C.
op2 : e -> e -> e. ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : eval (inc (inc zz)) (inc (inc zz)) = eval/s (eval/s ev_z).
eq : num -> num -> type.
refl : {n : num} eq n n.
q : eq (suc (suc nz)) (suc (suc nz)) = refl (suc (suc nz)).
eq1 : eq (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = refl _.
