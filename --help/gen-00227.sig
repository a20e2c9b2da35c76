%% random signature, 50 declarations
num : type.
o : num. suc : num -> num.
vec : num -> type.   %% comment
vn : vec o.
cons : num -> vec N -> vec (suc N).
v : vec (suc o) = cons o vn.
v2 : vec (suc (suc (suc o))) = cons (suc (suc o)) (cons o (cons o vn)).
append : {m : num} {j : num} {p : num} vec m -> vec j -> vec p -> type.
append/nil : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
apd : append _ _ _ (cons (suc o) vn) vn (cons (suc o) vn) = ac append/nil.
pad : {m : num} vec m -> vec (suc m) = [m] [w] cons (suc (suc o)) w.
gv : vec (suc o) = pad o vn.
tm : type.
lit : tm.
inc : tm -> tm.
step : tm -> tm -> type.
ev_z : step lit lit.
step/s : step E V -> step (inc E) (inc V).
prog : type.
done : prog.
push : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app done C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3). cc : {a : tm} {b : tm} step a b -> prog -> type. cc/z : cc _ _ ev_z (push lit done).
ccs : app C1 (push lit done) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1). cc/t1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (step/t1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
cc/t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
cc/t3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t3 D1 D2 D3) C. run : step (inc lit) (inc lit) = step/s ev_z. exp : type.
abs : (exp -> exp) -> exp. at : exp -> exp -> exp.   %% comment
sz : exp -> num -> unknownname.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sz/lam : ({x} sz x (suc o) -> sz (F x) N) -> sz (abs F) (suc N).
term1 : exp = abs ([y] at y y).
d : sz term1 (suc (suc (suc o))) = sz/lam ([y] [k] sz/ap k k).

beta : exp -> exp -> type.
beta/b : beta (at (abs F) E) (F E).
r1 : beta (at (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
