nn : type.
o : nn.   %% comment
succ : nn -> nn.
three : nn = succ (succ o).
three2 : nn = o.
c : nn = succ (succ (succ (succ three2))).

inc : nn -> nn = [y] succ (succ y).
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.

ev_z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).

code : type.
cnil : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C. cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {e : exp} {v : exp} ev e v -> code -> type.
comp_z : cc _ _ ev_z (ins ez cnil).
comp_s : cat C1 (ins ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C. op2 : exp -> exp -> exp.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.   %% comment
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op3 D1 D2 D3) C.
dv : ev ez ez = ev_z. 