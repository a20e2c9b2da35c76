peano : type.
z : peano.
s : peano -> peano.
k : peano = s z.
c : peano = k. m : peano = s k.
exp : type.
ez : exp.
ss : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.
step/s : step E V -> step (ss E) (ss V).
instr : type. done : instr.
push : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc done C C. apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : exp} {v : exp} step a v -> instr -> type.

ccz : comp _ _ step/z (push ez done).
comp_s : conc C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C. f1 : exp -> exp.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t3 D1 D2 D3) C. dv : step (ss (ss ez)) (ss (ss ez)) = step/s (step/s step/z).
lab : peano -> type.
lbl : {x} lab x.
holds : {y} lab y -> type.
used : holds _ (lbl (s z)). 