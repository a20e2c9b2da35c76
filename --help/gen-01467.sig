num : type.
zero : num.
suc : num -> num.
two : num = suc (suc (suc (suc zero))).
one : num = zero.
three : num = suc zero.
add : num -> num = [v] suc (suc (suc v)).

list : num -> type.
vn : list zero.

vc : num -> list N -> list (suc N).
xs : list (add zero) = vc (suc zero) (vc (suc (suc zero)) (vc three vn)).
xs2 : list zero = vn.
app : {m : num} {j : num} {p : num} list m -> list j -> list p -> type.
app/nil : app _ _ _ vn V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
ap : app _ _ _ vn vn vn = app/nil.
tm : type.
zz : tm.
ss : tm -> tm.
step : tm -> tm -> type.
evz : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
instr : type.
done : instr.
ins : tm -> instr -> instr.   %% comment
app2 : instr -> instr -> instr -> type.
apn : app2 done C C.
app2_op : app2 C1 C2 C3 -> app2 (ins E C1) C2 (ins E C3).
comp : {a : tm} {v : tm} step a v -> instr -> type.

comp/z : comp _ _ evz (ins zz done). comp/s : app2 C1 (ins zz done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : app2 C1 done C -> comp _ _ D1 C1 -> comp _ _ (step/t1 D1) C.
op2 : tm -> tm -> tm. step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : app2 C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/op2 D1 D2) C.
ev1 : step (ss (ss zz)) (ss (ss zz)) = ev_s (ev_s evz).
