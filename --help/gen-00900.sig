%% random signature, 23 declarations
num : type. nz : num.
ns : num -> num.
exp : type.
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
prog : type.

halt : prog.

op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat halt C C.

ev : exp -> exp -> type.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : exp} {b : exp} ev e b -> prog -> type.
comp_z : comp _ _ ev_z (op zz halt). comp/s : cat C1 (op zz halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.
run : ev zz zz = ev_z.
