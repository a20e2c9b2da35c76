num : type.
zero : num.
suc : num -> num.
one : num = suc (suc (suc zero)).

three : num = suc zero.
c : num = suc one.
f : num -> num = [a] suc a.
dbl : num -> num = [v] suc (f v).
vec : num -> type.
vn : vec zero.
vcons : num -> vec N -> vec (suc N).   %% comment
v : vec (suc three) = vcons (suc three) (vcons zero vn). xs : vec (suc (suc (suc zero))) = vcons (suc zero) (vcons three (vcons (suc three) vn)).
e : type.
ez : e.
inc : e -> e.
ev : e -> e -> type.
ev/z : ev ez ez. ev_s : ev E V -> ev (inc E) (inc V). instr : type.
cnil : instr.
push : e -> instr -> instr. app : instr -> instr -> instr -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).

comp : {a : e} {b : e} ev a b -> instr -> type.
ccz : comp _ _ ev/z (push ez cnil).
comp/s : app C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
dv : ev (inc (inc ez)) (inc (inc ez)) = ev_s (ev_s ev/z).
