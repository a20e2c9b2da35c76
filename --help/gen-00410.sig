num : type.
zero : num.
s : num -> num.
add : num -> num = [a] s (s (s a)).
plus2 : num -> num = [x] s (s x).
pl : num -> num -> num -> type.
pl/z : pl zero Nx Nx.
pl/s : pl M N P -> pl (s M) N (s P).
der : pl zero (s (s zero)) (s (s zero)) = pl/z.
twice : num -> num -> type. twice/i : pl N N M -> twice N M.
d2 : twice zero zero = twice/i pl/z. exp : type.
ez : exp.
inc : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.   %% comment
ev_s : step E V -> step (inc E) (inc V).
code : type.   %% comment
done : code.
op : exp -> code -> code. conc : code -> code -> code -> type.
conc_nil : conc done C C. apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : exp} {b : exp} step a b -> code -> type.
comp_z : compile _ _ step/z (op ez done).
compile/s : conc C1 (op ez done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (step/op1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t2 D1 D2) C.
ev1 : step (inc ez) (inc ez) = ev_s step/z.
compiled : compile _ _ (ev_s step/z) (op ez (op ez done)) = compile/s (apo conc_nil) comp_z.
eq : num -> num -> type.
refl : {m : num} eq m m.
q : eq zero zero = refl _.
e : eq (plus2 (s zero)) (s (s (s zero))) = refl _.
pred : num -> type.   %% comment
isc : pred (s (s (s zero))).
pd : pred (s (s (s zero))) = isc. 