num : type.
z : num.
suc : num -> num.
two : num = suc z.
sum : num -> num -> num -> type. pz : {y : num} sum z y y.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (suc m) n (suc p). d : sum (suc (suc (suc z))) z (suc (suc two)) = sum_s _ _ _ (sum_s _ _ _ (sum_s z z z (pz _))).
d2 : sum (suc (suc (suc z))) two (suc (suc (suc (suc z)))) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (pz _))).
der : sum (suc (suc two)) (suc z) (suc (suc (suc two))) = sum_s (suc (suc z)) (suc z) (suc (suc (suc z))) (sum_s (suc z) (suc z) (suc (suc z)) (sum_s z (suc z) (suc z) (pz (suc z)))).
tm : type.
ez : tm.
ss : tm -> tm.
step : tm -> tm -> type.
step/z : step ez ez.
step/s : step E V -> step (ss E) (ss V).   %% comment
code : type.
cnil : code.
push : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : step E V -> code -> type. compile/z : compile step/z (push ez cnil).
comp_s : app C1 (push ez cnil) C -> compile D1 C1 -> compile (step/s D1) C.
f1 : tm -> tm.
step/f1 : step E1 V1 -> step (f1 E1) (f1 E1).
compile/f1 : app C1 cnil C -> compile D1 C1 -> compile (step/f1 D1) C.
f2 : tm -> tm -> tm. step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
compile/f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/f2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V3 V2 V1).
compile/t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
dv : step ez ez = step/z.
