peano : type.
z : peano.
s : peano -> peano.
k : peano = s z.
f : peano -> peano = [y] s y.
exp : type.
ez : exp. es : exp -> exp.
ev : exp -> exp -> type.   %% comment
ev/z : ev ez ez.
ev/s : ev E V -> ev (es E) (es V).
prog : type. halt : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type. cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {e : exp} {v : exp} ev e v -> prog -> type.
ccz : cc _ _ ev/z (ins ez halt).
cc/s : cat C1 (ins ez halt) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : cat C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
op2 : exp -> exp -> exp. ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
dv : ev (es ez) (es ez) = ev/s ev/z.
exp2 : type.
abs : (exp2 -> exp2) -> exp2.
at : exp2 -> exp2 -> exp2. sz : exp2 -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/lam : ({x} sz x (s z) -> sz (F x) N) -> sz (abs F) (s N).
sz1 : sz (abs ([y] at y y)) (s (s (s z))) = sz/lam ([y] [h] sa h h).
