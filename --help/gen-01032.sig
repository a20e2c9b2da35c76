num : type. zero : num.
succ : num -> num.
one : num = succ (succ zero).
f : num -> num = [b] succ (succ b).
pl : num -> num -> num -> type.
pl_z : {n : num} pl zero n n.
pl_s : {m : num} {n : num} {p : num} pl m n p -> pl (succ m) n (succ p).
d : pl (succ one) (succ (succ zero)) (succ (succ (succ one))) = pl_s _ _ _ (pl_s _ _ _ (pl_s _ _ _ (pl_z (succ (succ zero))))).
sum : pl zero (succ (succ zero)) (f zero) = pl_z _. d2 : pl (succ zero) (succ (succ (succ zero))) (succ (succ (succ (succ zero)))) = pl_s zero (succ (succ (succ zero))) (succ (succ (succ zero))) (pl_z _).
exp : type.
zz : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz.
ev/s : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr.
push : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app cnil C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {a : exp} {v : exp} ev a v -> instr -> type.   %% comment
comp/z : comp _ _ ev_z (push zz cnil).
ccs : app C1 (push zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).

comp/op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t3 D1 D2 D3) C.
dv : ev (es (es zz)) (es (es zz)) = ev/s (ev/s ev_z).

