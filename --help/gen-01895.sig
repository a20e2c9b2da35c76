%% random signature, 32 declarations
nn : type.
nz : nn.
ns : nn -> nn.
c : nn = ns nz.
f : nn -> nn = [w] ns (ns w).

f2 : nn -> nn = [x] ns x.
e : type.
lit : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog. op : e -> prog -> prog. cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : eval E V -> prog -> type.
comp_z : cc evz (op lit done).
ccs : cat C1 (op lit done) C -> cc D1 C1 -> cc (eval/s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> cc D1 C1 -> cc (eval/t1 D1) C.

f2'2 : e -> e -> e.
eval/f2'2 : eval E1 V1 -> eval E2 V2 -> eval (f2'2 E1 E2) (f2'2 V1 V2). cc/f2'2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/f2'2 D1 D2) C.
ev1 : eval (ss (ss lit)) (ss (ss lit)) = eval/s (eval/s evz).
same : nn -> nn -> type.
same/refl : same N N.
pf : same nz nz = same/refl.

e2 : same (f2 nz) c = same/refl.
