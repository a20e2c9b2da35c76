%% random signature, 38 declarations
nn : type.
z : nn.   %% comment
suc : nn -> nn.
three : nn = suc (suc z).
sum : nn -> nn -> nn -> type.
sum_z : sum z N N.
ps : sum M N P -> sum (suc M) N (suc P).
der : sum (suc (suc (suc z))) (suc (suc z)) (suc (suc (suc three))) = ps (ps (ps sum_z)).
one+one : sum (suc (suc (suc z))) z (suc three) = ps (ps (ps sum_z)).
tm : type.
ez : tm.
inc : tm -> tm.
step : tm -> tm -> type. step/z : step ez ez.
ev_s : step E V -> step (inc E) (inc V).
code : type.   %% comment
done : code.
push : tm -> code -> code. cat : code -> code -> code -> type.
apn : cat done C C. apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : tm} {b : tm} step a b -> code -> type.
comp_z : comp _ _ step/z (push ez done).
ccs : cat C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
op1 : tm -> tm. ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.

op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
run : step (inc ez) (inc ez) = ev_s step/z.
exp : type.
fn : (exp -> exp) -> exp.

ap : exp -> exp -> exp. sz : exp -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({x} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N). sz1 : sz (fn ([y] fn ([w] y))) (suc three) = sz/l ([y] [h] sz/l ([w] [g] h)).
