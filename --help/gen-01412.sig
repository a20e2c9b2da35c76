num : type.
z : num.
ns : num -> num.
exp : type.
lit : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev lit lit.
evs : ev E V -> ev (inc E) (inc V).
code : type.
cnil : code.
ins : exp -> code -> code.
app : code -> code -> code -> type. apn : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {e : exp} {v : exp} ev e v -> code -> type.
comp/z : comp _ _ evz (ins lit cnil).
comp/s : app C1 (ins lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.   %% comment
op2 : exp -> exp -> exp.   %% comment
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2). comp_op2 : unknownname C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
ev1 : ev lit lit = evz.
exp2 : type.
lam : (exp2 -> exp2) -> exp2.
ap : exp2 -> exp2 -> exp2.
depth : exp2 -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
depth/lam : ({x} depth x (ns z) -> depth (F x) N) -> depth (lam F) (ns N).
d : depth (lam ([v] ap (lam ([q] q)) v)) (ns (ns (ns (ns z)))) = depth/lam ([v] [k] depth/ap (depth/lam ([q] [g] g)) k).
sz1 : depth (lam ([y] lam ([w] y))) (ns (ns (ns z))) = depth/lam ([y] [k] depth/lam ([w] [g] k)). ex_t : exp2 = lam ([v] lam ([w] v)).
d2 : depth ex_t (ns (ns (ns z))) = depth/lam ([v] [k] depth/lam ([w] [g] k)).
id : num -> num -> type.
refl : id N N.
eq1 : id (ns (ns (ns z))) (ns (ns (ns z))) = refl.
e : id (ns (ns (ns z))) (ns (ns (ns z))) = refl.
q : id (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = refl.
