%% random signature, 28 declarations
nn : type.
z : nn.
ns : nn -> nn.
dbl : nn -> nn = [b] ns (ns (ns b)).
e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.

evz : eval zz zz.
ev_s : eval E V -> eval (ss E) (ss V).
code : type.
done : code.   %% comment
op : e -> code -> code. cat : code -> code -> code -> type.
cat/n : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). cc : {a : e} {b : e} eval a b -> code -> type.
comp_z : cc _ _ evz (op zz done).
cc/s : cat C1 (op zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/f1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
dv : eval (ss zz) (ss (ss zz)) = ev_s evz.
def : nn -> nn -> nn = [x] [w] w.

f : nn -> nn -> nn = [a] [b] ns (ns z).
