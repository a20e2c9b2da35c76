%% random signature, 38 declarations
nn : type.
o : nn.   %% comment
suc : nn -> nn.
inc : nn -> nn = [y] suc (suc y).
list : nn -> type.
nil : list o.
vc : nn -> list N -> list (suc N).
pair : list (suc (suc (suc o))) = vc (suc (suc o)) (vc o (vc (suc (suc o)) nil)).
xs : list o = nil.
app : {m : nn} {j : nn} {k : nn} list m -> list j -> list k -> type.
app/nil : app _ _ _ nil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).   %% comment
apd : app (suc o) o (suc o) (vc (suc (suc o)) nil) nil (vc (suc (suc o)) nil) = app/cons app/nil.
eqv : {n : nn} list n -> list n -> type.
eqv/r : eqv _ V V.
e : eqv _ nil nil = eqv/r.
e2 : type.
zz : e2.   %% comment
ss : e2 -> e2.
step : e2 -> e2 -> type.
evz : step zz zz.
ev_s : step E V -> step (ss E) (ss V).

code : type. done : code.
ins : e2 -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : step E V -> code -> type.
comp/z : comp evz (ins zz done).
comp_s : cat C1 (ins zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : e2 -> e2.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : cat C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
f2 : e2 -> e2 -> e2.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/f2 D1 D2) C.
ev1 : step (ss zz) (ss zz) = ev_s evz.
