nat : type.   %% comment
nz : nat.

suc : nat -> nat.
exp : type.
lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.

evs : eval E V -> eval (ss E) (ss V).
code : type.
cnil : code.
op : exp -> code -> code.   %% comment
conc : code -> code -> code -> type.
apn : conc cnil C C. apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). cc : eval E V -> code -> type.
ccz : cc evz (op lit cnil).
ccs : conc C1 (op lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (eval/op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
ev1 : eval (ss (ss lit)) (ss (ss lit)) = evs (evs evz).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sz/l : ({x} depth x (suc nz) -> depth (F x) N) -> depth (abs F) (suc N).
sz1 : depth (abs ([v] ap (abs ([q] q)) v)) (suc (suc (suc (suc nz)))) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
color : type.
ff : nat -> color.
leaf : nat -> color -> color.
tree : type.
leaf2 : color -> color -> tree.
node : tree -> tree.
mk : tree -> tree.
g : tree = node (leaf2 (ff nz) (ff (suc nz))).
f : tree = mk (node (leaf2 (ff nz) (ff nz))).
