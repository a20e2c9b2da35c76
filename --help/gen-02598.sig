nat : type.
z : nat.
succ : nat -> nat.
tm : type.
ez : tm.
inc : tm -> tm.
eval : tm -> tm -> type. evz : eval ez ez.
ev_s : eval E V -> eval (inc E) (inc V).
instr : type. cnil : instr.
push : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : eval E V -> instr -> type. comp_z : compile evz (push ez cnil).
compile/s : conc C1 (push ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : conc C1 cnil C -> compile D1 C1 -> compile (ev_op1 D1) C.
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_op3 D1 D2 D3) C.
run : eval ez ez = evz. cd : compile evz (push ez cnil) = comp_z.
id : nat -> nat -> type.
refl : id N N.
q : id (succ (succ (succ z))) (succ (succ (succ z))) = refl. eq1 : id z z = refl.

pf : id (succ (succ z)) (succ (succ z)) = refl.
