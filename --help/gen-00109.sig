num : type.
z : num.
suc : num -> num.
e : type.
ez : e.
inc : e -> e.
eval : e -> e -> type. ev_z : eval ez ez.
ev_s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
push : e -> instr -> instr.   %% comment
conc : instr -> instr -> instr -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : e} {b : e} eval a b -> instr -> type.
ccz : comp _ _ ev_z (push ez done).
comp_s : conc C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/f2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
run : eval (inc (inc ez)) (inc (inc ez)) = ev_s (ev_s ev_z).

