nn : type.
zero : nn.
suc : nn -> nn.
e : type.
ez : e.
es : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V).   %% comment
instr : type.
done : instr.
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : e} {b : e} eval a b -> instr -> type.
comp_z : compile _ _ ev_z (op ez done). comp_s : cat C1 (op ez done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
f2 : e -> e -> e.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
t3 : e -> e -> e -> e.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V3 V2 V1).
compile/t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/t3 D1 D2 D3) C.
run : eval (es ez) (es ez) = ev_s ev_z.
unit : type. red : unit.
red2 : nn -> unit -> unit.

red3 : unit -> nn -> unit.
g : nn = suc (suc (suc (suc zero))).
