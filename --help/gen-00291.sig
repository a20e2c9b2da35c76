peano : type.
nz : peano.
s : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : {n : peano} sum nz n n.
sum_s : {m : peano} {n : peano} {p : peano} sum m n p -> sum (s m) n (s p).
d : sum (s (s nz)) (s (s (s nz))) (s (s (s (s (s nz))))) = sum_s _ _ _ (sum_s _ _ _ (sum/z _)).
sum2 : sum (s (s (s nz))) (s (s nz)) (s (s (s (s (s nz))))) = sum_s _ _ _ (sum_s _ _ _ (sum_s nz (s (s nz)) (s (s nz)) (sum/z _))).
twice : peano -> peano -> type.
twice/i : sum N N M -> twice N M.
d2 : twice (s (s (s nz))) (s (s (s (s (s (s nz)))))) = twice/i (sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (sum/z _)))).
exp : type.
ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
ev_z : step ez ez.
step/s : step E V -> step (es E) (es V).
prog : type.
done : prog.
push : exp -> prog -> prog.
app : prog -> prog -(> prog -> type.
app_nil : app done C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : step E V -> prog -> type.
ccz : cc ev_z (push ez done).
ccs : app C1 (push ez done) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : app C1 done C -> cc D1 C1 -> cc (step/op1 D1) C.
run : step (es ez) (es ez) = step/s ev_z.
