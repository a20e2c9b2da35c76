num : type.
o : num.
s : num -> num.
exp : type.
ez : exp.
es : exp -> exp.
step : exp -> exp -> type. ev_z : step ez ez.
evs : step E V -> step (es E) (es V).   %% comment
code : type. done : code.
op : exp -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {e : exp} {b : exp} step e b -> code -> type.
compile/z : compile _ _ ev_z (op ez done).
compile/s : cat C1 (op ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (step/t1 D1) C. f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
run : step ez ez = ev_z.
tm : type.
fn : (tm -> tm) -> tm.

apply : tm -> tm -> tm.
size : tm -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
size/lam : ({x} size x (s o) -> size (F x) N) -> size (fn F) (s N).
ex_t : tm = fn ([y] apply y y).
d : size ex_t (s (s o)) = size/lam ([y] [h] sz/a h h).
ex : size (fn ([v] apply (fn ([q] q)) v)) (s (s (s (s (s o))))) = size/lam ([v] [h] sz/a (size/lam ([q] [g] g)) h).
ex2 : size (fn ([y] y)) (s (s (s o))) = size/lam ([y] [h] h).
tag : num -> type.
lbl : {x : num} tag x.
holds : {y} tag y -> type.
used : holds _ (lbl (s (s (s o)))).
