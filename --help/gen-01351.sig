num : type. o : num.
ns : num -> num.
e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz. ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : e} {v : e} eval a v -> instr -> type. compile/z : compile _ _ ev_z (push zz cnil).
compile/s : cat C1 (push zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 E1).
comp_f1 : cat C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (eval/f1 D1) C.
f2 : e -> e -> e. eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f2 D1 D2) C.
run : eval (ss zz) (ss zz) = ev_s ev_z.   %% comment
