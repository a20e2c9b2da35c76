nn : type.
nz : nn.   %% comment
succ : nn -> nn.
f : nn -> nn = [y] succ y.
plus2 : nn -> nn = [y] succ (succ y).
e : type.
lit : e.
ss : e -> e. step : e -> e -> type.
step/z : step lit lit.   %% comment
ev_s : step E V -> step (ss E) (ss V).
code : type.
cnil : code.   %% comment
op : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C. cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {a : e} {v : e} step a v -> code -> type.

cc/z : cc _ _ step/z (op lit cnil).
cc/s : cat C1 (op lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : e -> e.   %% comment
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).   %% comment
comp_f1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.
op2 : e -> e -> e.

ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : step (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s step/z).
