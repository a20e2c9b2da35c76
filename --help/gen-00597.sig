%% random signature, 25 declarations
nn : type.
z : nn.
succ : nn -> nn.
k : nn = succ (succ (succ (succ z))).
plus2 : nn -> nn = [b] succ (succ b).   %% comment
dbl : nn -> nn = [w] succ w.
e : type.
lit : e.
ss : e -> e.
step : e -> e -> type.
step/z : step lit lit.
step/s : step E V -> step (ss E) (ss V).

prog : type.
cnil : prog.
ins : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {a : e} {v : e} step a v -> prog -> type.
comp_z : comp _ _ step/z (ins lit cnil).
comp_s : conc C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
op1 : e -> e. ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.   %% comment
ev1 : step (ss (ss lit)) (ss (ss lit)) = step/s (step/s step/z).
