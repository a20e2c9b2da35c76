%% random signature, 30 declarations
nat : type.
z : nat.
suc : nat -> nat.
k : nat = suc (suc (suc z)).
f : nat -> nat = [b] suc (suc b).
e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
cnil : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : e} {v : e} eval a v -> prog -> type. comp/z : comp _ _ ev_z (push ez cnil).

comp/s : conc C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C. op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
t2 : e -> e -> e.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
run : eval ez ez = ev_z.   %% comment
