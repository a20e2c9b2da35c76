nat : type.
o : nat.
succ : nat -> nat. exp : type.
zz : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz. evs : ev E V -> ev (inc E) (inc V).
code : type.
halt : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).

comp : {a : exp} {v : exp} ev a v -> code -> type. ccz : comp _ _ evz (push zz halt).
comp/s : cat C1 (push zz halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.
dv : ev zz zz = evz.
mark : nat -> type. tagged : {x} mark x.
use : {m} mark m -> type.
ok1 : use _ (tagged o).
hx : mark _. 