nn : type.
z : nn.
succ : nn -> nn.
inc : nn -> nn = [a] succ a.
add : nn -> nn = [b] succ (succ (inc b)).   %% comment
e : type.
ez : e.
ss : e -> e.   %% comment
eval : e -> e -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).   %% comment
code : type.
cnil : code.
ins : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : {a : e} {b : e} eval a b -> code -> type.
comp_z : comp _ _ ev_z (ins ez cnil).
comp/s : cat C1 (ins ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).

comp_t1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C. run : eval (ss ez) (ss ez) = ev_s ev_z.
color : type.
red : color. tt : color -> color -> color.
leaf : color -> color.
f : color -> color = [b] tt (leaf b) red.
h : color -> color = [a] tt red red.
