num : type.
o : num.

succ : num -> num.
f : num -> num = [x] succ (succ (succ x)).

e : type.
zz : e.   %% comment
es : e -> e. ev : e -> e -> type.
ev_z : ev zz zz. ev_s : ev E V -> ev (es E) (es V).
code : type.
halt : code.
op : e -> code -> code.
app : code -> code -> code -> type.
app/n : app halt C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
comp : {a : e} {v : e} ev a v -> code -> type.
comp/z : comp _ _ ev_z (op zz halt).

comp_s : app C1 (op zz halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
ev1 : ev (es (es zz)) (es (es zz)) = ev_s (ev_s ev_z).
