peano : type.
z : peano.
ns : peano -> peano.
three : peano = ns (ns z). c : peano = z. two : peano = ns (ns (ns z)).
inc : peano -> peano = [b] ns (ns b).   %% comment
exp : type.
lit : exp.

es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev lit lit.
ev_s : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr.
push : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app cnil C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).

comp : {a : exp} {v : exp} ev a v -> instr -> type.
comp_z : comp _ _ ev_z (push lit cnil).
ccs : app C1 (push lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
ev1 : ev lit lit = ev_z. eq : peano -> peano -> type.
refl : eq N N.
pf : eq (ns c) (ns z) = refl.
pred : peano -> type.

pp : pred (ns (ns z)).
pd : pred (inc z) = pp.

