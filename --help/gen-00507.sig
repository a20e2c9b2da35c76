nat : type.
zero : nat.
s : nat -> nat.
sum : nat -> nat -> nat -> type.
pz : sum zero N N.
sum_s : sum M N P -> sum (s M) N (s P).
pf : sum (s zero) (s zero) (s (s zero)) = sum_s pz.
pf2 : sum zero zero zero = pz.
d : sum (s zero) (s (s (s zero))) (s (s (s (s zero)))) = sum_s pz.
double : nat -> nat -> type.
double/i : sum N N M -> double N M.
dd : double (s (s zero)) (s (s (s (s zero)))) = double/i (sum_s (sum_s pz)).
e : type.
lit : e.
es : e -> e.   %% comment
step : e -> e -> type. step/z : step lit lit.
step/s : step E V -> step (es E) (es V).
instr : type.
halt : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : e} {b : e} step a b -> instr -> type.
comp_z : comp _ _ step/z (ins lit halt).
comp_s : app C1 (ins lit halt) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
t1 : e -> e. ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1). comp_t1 : app C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
ev1 : step (es lit) (es lit) = step/s step/z.
tag : nat -> type.
lbl : {n} tag n.   %% comment
holds : {m} tag m -> type.
hd : holds _ (lbl (s (s (s zero)))).
free : tag _.
