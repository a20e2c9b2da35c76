peano : type.
zero : peano.
s : peano -> peano.
f : peano -> peano = [y] s y.
dbl : peano -> peano = [v] s (s v).
stream : cotype.
sc : peano -> stream -> stream.
odds : stream = sc zero evens.
evens : stream = zeros.
zeros : stream = odds.
tm : type.
zz : tm.
inc : tm -> tm.
step : tm -> tm -> type.
ev_z : step zz zz. evs : step E V -> step (inc E) (inc V).
instr : type. cnil : instr. push : tm -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {e : tm} {v : tm} step e v -> instr -> type.
comp/z : comp _ _ ev_z (push zz cnil).
comp/s : cat C1 (push zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
f2 : tm -> tm -> tm.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f2 D1 D2) C.
run : step (inc zz) (inc zz) = evs ev_z.
same : peano -> peano -> type. refl : same N N. q : same (s zero) (s zero) = refl.
pf : same zero zero = refl.
eq1 : same (s zero) (s zero) = refl.
p : peano -> type.
isc : p zero.
pq : p zero = isc. 