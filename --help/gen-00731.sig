num : type. zero : num.   %% comment
suc : num -> num.   %% comment
e : type.
ez : e. inc : e -> e.
step : e -> e -> type.
evz : step ez ez.   %% comment
step/s : step E V -> step (inc E) (inc V).   %% comment
instr : type.
halt : instr.   %% comment
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app halt C C. app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : e} {v : e} step a v -> instr -> type. comp/z : comp _ _ evz (ins ez halt).
comp/s : app C1 (ins ez halt) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
op1 : e -> e.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).   %% comment
comp/op1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C. ev1 : step (inc ez) (inc ez) = step/s evz.
same : num -> num -> type.
same/refl : same N N.
eq1 : same (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = same/refl. eq1'2 : same (suc (suc (suc zero))) (suc (suc (suc zero))) = same/refl.
lab : num -> type.
lbl : {n : num} lab n.
chk : {m} lab m -> type.
ok1 : chk _ (lbl zero).
