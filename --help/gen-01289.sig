nn : type.
z : nn.
s : nn -> nn.
m : nn = s (s (s (s z))).
f : nn -> nn = [v] s (s (s v)).
inc : nn -> nn = [b] s (s b).

exp : type.   %% comment
zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval zz zz.   %% comment
evs : eval E V -> eval (ss E) (ss V).

code : type.
done : code.
push : exp -> code -> code.
cat : code -> code -> code -> type. cat_nil : cat done C C. cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : eval E V -> code -> type.
ccz : cc eval/z (push zz done).
comp_s : cat C1 (push zz done) C -> cc D1 C1 -> cc (evs D1) C.
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : exp -> exp -> exp.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C.
run : eval zz zz = eval/z.
vd : nn -> type.
wd : vd N = wd.
