%% random signature, 25 declarations
peano : type. zero : peano.
s : peano -> peano.
c : peano = s (s (s zero)). c2 : peano = s (s zero).
f : peano -> peano = [v] s (s (s v)).
exp : type.
zz : exp.
inc : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz.
step/s : step E V -> step (inc E) (inc V).
code : type.
done : code.
ins : exp -> code -> code.
app : code -> code -> code -> type.
apn : app done C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {e : exp} {b : exp} step e b -> code -> type.
ccz : cc _ _ step/z (ins zz done).
cc/s : app C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C. t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
cc/t1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
ev1 : step (inc (inc zz)) (inc (inc zz)) = step/s (step/s step/z).
