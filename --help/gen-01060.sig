peano : type.
o : peano.   %% comment
suc : peano -> peano.
dbl : peano -> peano = [a] suc a.
plus2 : peano -> peano = [x] suc (suc x).
colist : cotype.
cons : peano -> colist -> colist.
b : colist = b.
wrap : colist -> colist = [y] cons o y.

h : colist = wrap h.
exp : type.
lit : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev lit lit.
evs : ev E V -> ev (inc E) (inc V).
code : type.
cnil : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : exp} {v : exp} ev a v -> code -> type. cc/z : cc _ _ evz (ins lit cnil).   %% comment
ccs : cat C1 (ins lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
f1 : exp -> exp.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).
cc/f1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
f2 : exp -> exp -> exp.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/f2 D1 D2) C.
dv : ev (inc lit) (inc (inc lit)) = evs evz.
