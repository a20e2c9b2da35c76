num : type.
nz : num.
s : num -> num.
exp : type.
ez : exp.
es : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
evs : ev E V -> ev (es E) (es V).
code : type.
halt : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : ev E V -> code -> type.
cc/z : cc evz (ins ez halt).
cc/s : cat C1 (ins ez halt) C -> cc D1 C1 -> cc (evs D1) C. op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> cc D1 C1 -> cc (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/t2 D1 D2) C.
run : ev (es (es ez)) (es (es ez)) = evs (evs evz).

term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1). sl : ({y} depth y (s nz) -> depth (F y) N) -> depth (abs F) (s N).
d : depth (abs ([y] ap y y)) (s (s (s nz))) = sl ([y] [h] sa h h). 