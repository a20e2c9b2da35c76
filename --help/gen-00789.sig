peano : type. z : peano.
ns : peano -> peano.
tm : type.
zz : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
evz : ev zz zz. evs : ev E V -> ev (inc E) (inc V).
code : type.
halt : code.
push : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app halt C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.
ccz : cc evz (push zz halt).
comp_s : app C1 (push zz halt) C -> cc D1 C1 -> cc (evs D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).   %% comment
comp_f1 : app C1 halt C -> cc D1 C1 -> cc (ev/f1 D1) C.
f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
cc/f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.   %% comment
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_f3 D1 D2 D3) C.
run : ev (inc zz) (inc zz) = evs evz. term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1). sl : ({x : term} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).
d : sz (fn ([v] fn ([w] v))) (ns (ns (ns z))) = sl ([v] [h] sl ([w] [g] h)).
sz1 : sz (fn ([v] fn ([w] v))) (ns (ns (ns z))) = sl ([v] [h] sl ([w] [g] h)).
ex : sz (fn ([v] v)) (ns (ns z)) = sl ([v] [h] h).
