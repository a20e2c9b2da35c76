nn : type.
zero : nn.
s : nn -> nn.
add : nn -> nn = [a] s (s (s a)).
exp : type.
zz : exp.
ss : exp -> exp. step : exp -> exp -> type. evz : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
code : type.
done : code.
op : exp -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : exp} {b : exp} step a b -> code -> type.

comp_z : compile _ _ evz (op zz done). ccs : cat C1 (op zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
compile/op1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
ev1 : step zz zz = evz. eq : nn -> nn -> type.   %% comment
eq/refl : eq N N. pf : eq zero zero = eq/refl.
e : eq (s zero) (s zero) = eq/refl.
