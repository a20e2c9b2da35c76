nat : type.
z : nat.
suc : nat -> nat. exp : type.
lit : exp.
inc : exp -> exp.   %% comment
eval : exp -> exp -> type.
eval/z : eval lit lit.

eval/s : eval E V -> eval (inc E) (inc V).
code : type. cnil : code.
op : exp -> code -> code. conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : eval E V -> code -> type. ccz : compile eval/z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> compile D1 C1 -> compile (eval/s D1) C.
op1 : exp -> exp. ev_op1 : eval E1 V1 -> unknownname (op1 E1) (op1 V1).
compile/op1 : conc C1 cnil C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : exp -> exp -> exp.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V2 V1).
comp_t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.

eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).   %% comment
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (eval/op3 D1 D2 D3) C.
ev1 : eval (inc lit) (inc lit) = eval/s eval/z.
compiled : compile (eval/s eval/z) (op lit (op lit cnil)) = ccs (conc/o conc_nil) ccz.
same : nat -> nat -> type.
refl : {m : nat} same m m.
e : same (suc z) (suc z) = refl _. 