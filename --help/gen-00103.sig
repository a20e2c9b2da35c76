%% random signature, 28 declarations
nn : type.
nz : nn.
ns : nn -> nn.
k : nn = ns nz.
e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
code : type. done : code.

op : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : eval E V -> code -> type.
comp/z : comp evz (op zz done).
comp/s : cat C1 (op zz done) C -> comp D1 C1 -> comp (evs D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).   %% comment
comp_f1 : cat C1 done C -> comp D1 C1 -> comp (eval/f1 D1) C.
ev1 : eval (ss (ss zz)) (ss (ss zz)) = evs (evs evz).
eq : nn -> nn -> type.
refl : eq N N.
pf : eq (ns (ns nz)) (ns k) = refl.
eq1 : eq k k = refl.
q : eq nz nz = refl.
