num : type.
o : num.
succ : num -> num.
exp : type.

ez : exp.
es : exp -> exp.
ev : exp -> exp -> type. evz : ev ez ez.
ev_s : ev E V -> ev (es E) (es V).   %% comment
prog : type.
cnil : prog.
push : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app cnil C C.   %% comment
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {e : exp} {v : exp} ev e v -> prog -> type.

comp_z : comp _ _ evz (push ez cnil). comp_s : app C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.

ev1 : ev ez ez = evz.
cmp : comp _ _ evz (push ez cnil) = comp_z.
eq : num -> num -> type.   %% comment
eq/refl : {n : num} eq n n.
q : eq (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = eq/refl _.
mark : num -> type.
tagged : {x} mark x.
use : {m} mark m -> type.
used : use _ (tagged (succ (succ o))).
