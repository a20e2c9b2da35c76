peano : type. nz : peano.
ns : peano -> peano.
e : type.
zz : e.
es : e -> e.
step : e -> e -> type.
ev_z : step zz zz.
step/s : step E V -> step (es E) (es V).
prog : type.
done : prog. push : e -> prog -> prog.

cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : {a : e} {v : e} step a v -> prog -> type.
ccz : cc _ _ ev_z (push zz done).
comp_s : cat C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
cc/f1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (step/f1 D1) C.   %% comment
run : step (es zz) (es zz) = step/s ev_z. cd : cc _ _ (step/s ev_z) (push zz (push zz done)) = comp_s (cat_op cat/n) ccz.
tm : type. lam : (tm -> tm) -> tm.

apply : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
sz/l : ({y} size y (ns nz) -> size (F y) N) -> size (lam F) (ns N).
term1 : tm = lam ([y] apply (lam ([q] q)) y). ex : size term1 (ns (ns (ns (ns nz)))) = sz/l ([y] [h] size/ap (sz/l ([q] [g] g)) h).
sz1 : size (lam ([v] apply (lam ([q] q)) v)) (ns (ns (ns (ns nz)))) = sz/l ([v] [h] size/ap (sz/l ([q] [g] g)) h).
