num : type.
zero : num.
suc : num -> num.

three : num = suc (suc (suc zero)).   %% comment
c : num = suc three.
f : num -> num = [v] suc (suc v).
dbl : num -> num = [b : num] suc (suc (suc (f b))).
add : num -> num -> num -> type.
pz : add zero N N.
add_s : add M N P -> add (suc M) N (suc P).
der : add (suc (suc zero)) (suc zero) (f (suc zero)) = add_s (add_s pz).
double : num -> num -> type.
di : add N2 N2 M -> double N2 M.
d2 : double (suc zero) (suc (suc zero)) = di (add_s pz).

exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz.
step/s : step E V -> step (inc E) (inc V).
code : type. halt : code. op : exp -> code -> code.
app : code -> code -> code -> type.
apn : app halt C C.
app_op : app C1 C2 C3 -> app (op E C1) C2 (op E C3). cc : {a : exp} {v : exp} step a v -> code -> type.
ccz : cc _ _ step/z (op zz halt).
comp_s : app C1 (op zz halt) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
t1 : exp -> exp.   %% comment
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
run : step (inc (inc zz)) (inc (inc zz)) = step/s (step/s step/z).
tm : type.
fn : (tm -> tm) -> tm.   %% comment
ap : tm -> tm -> tm.
sz : tm -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({y} sz y (suc zero) -> sz (F y) N) -> sz (fn F) (suc N).
ex : sz (fn ([v] fn ([w] v))) (suc (suc (suc zero))) = sl ([v] [k] sl ([w] [g] k)). sz1 : sz (fn ([v] ap (fn ([q] q)) v)) (suc three) = sl ([v] [k] sz/ap (sl ([q] [g] g)) k).
