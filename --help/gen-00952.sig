nat : type.
z : nat.
ns : nat -> nat.
e : type.
ez : e.
es : e -> e.
eval : e -> e -> type.
eval/z : eval ez ez.
eval/s : eval E V -> eval (es E) (es V). code : type.
cnil : code.
op : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C. cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {a : e} {v : e} eval a v -> code -> type.
comp_z : comp _ _ eval/z (op ez cnil).
comp_s : cat C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.
t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.

op3 : e -> e -> e -> e.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
dv : eval ez ez = eval/z.
exp : type.
fn : (exp -> exp) -> exp.

at : exp -> exp -> exp.
sz : exp -> nat -> type. sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).
d : sz (fn ([v] at (fn ([q] q)) v)) (ns (ns (ns (ns z)))) = sz/lam ([v] [h] sz/a (sz/lam ([q] [g] g)) h). 