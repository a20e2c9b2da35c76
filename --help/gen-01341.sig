num : type.
nz : num.
ns : num -> num.

e : type.
ez : e.
inc : e -> e.
step : e -> e -> type.
evz : step ez ez.   %% comment
step/s : step E V -> step (inc E) (inc V).
prog : type.
cnil : prog.
push : e -> prog -> prog. cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : {a : e} {v : e} step a v -> prog -> type. ccz : cc _ _ evz (push ez cnil).
ccs : cat C1 (push ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
t1 : e -> e. step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).

cc/t1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (step/t1 D1) C.
ev1 : step (inc ez) (inc ez) = step/s evz.
g : num -> num = [b] nz.
g2 : num -> num = [a] ns (ns a).
def : num = nz.
g3 : num = g2 nz.
