%% random signature, 43 declarations
peano : type.

z : peano.
ns : peano -> peano.
one : peano = ns z.
three : peano = ns (ns (ns (ns z))).
plus2 : peano -> peano = [a] ns (ns (ns a)).
tm : type.
zz : tm.
inc : tm -> tm.
ev : tm -> tm -> type. ev/z : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).

instr : type.
cnil : instr.
push : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {a : tm} {b : tm} ev a b -> instr -> type.
ccz : compile _ _ ev/z (push zz cnil).
compile/s : app C1 (push zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
compile/f2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.   %% comment
ev_f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f3 D1 D2 D3) C.
ev1 : ev (inc (inc zz)) (inc (inc zz)) = ev_s (ev_s ev/z).   %% comment
exp : type.
abs : (exp -> exp) -> exp.   %% comment
ap : exp -> exp -> exp.
sz : exp -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sl : ({y} sz y (ns z) -> sz (F y) N) -> sz (abs F) (ns N).
ex : sz (abs ([y] abs ([w] y))) (ns (ns (ns z))) = sl ([y] [h] sl ([w] [g] h)).
ex_t : exp = abs ([v] abs ([w] v)).
ex2 : sz ex_t (ns (ns one)) = sl ([v] [h] sl ([w] [g] h)).
h : peano -> peano -> peano = [b] [w] w.

f : peano = h z z.
g : peano = f. 