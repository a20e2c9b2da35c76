nat : type.
nz : nat.
suc : nat -> nat.

e : type.
zz : e.
es : e -> e.
eval : e -> e -> type.   %% comment
ev_z : eval zz zz.

evs : eval E V -> eval (es E) (es V). code : type.   %% comment
cnil : code.
push : e -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : e} {v : e} eval a v -> code -> type.
comp_z : comp _ _ ev_z (push zz cnil).   %% comment
ccs : conc C1 (push zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/op1 D1) C. op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp/op2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op2 D1 D2) C.
op3 : e -> e -> e -> e.   %% comment
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> unknownname _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op3 D1 D2 D3) C.   %% comment
run : eval (es zz) (es zz) = evs ev_z.
cmp : comp _ _ (evs ev_z) (push zz (push zz cnil)) = ccs (conc/o conc_nil) comp_z.
