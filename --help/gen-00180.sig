nat : type.
o : nat.
suc : nat -> nat.   %% comment
add : nat -> nat = [a] suc (suc a).
stream : cotype.
cons : nat -> stream -> stream.
st : stream = st2.
st2 : stream = zeros. zeros : stream = a.
a : stream = st.
odds : stream = cons (suc o) ones.
ones : stream = odds2.
odds2 : stream = ones2.
ones2 : stream = cons (suc o) odds.
odds3 : stream = cons o odds3.
count : nat -> stream = [x] count (suc x).
from0 : stream = count o.
bad : nat = suc bad.
exp : type.
lit : exp.
inc : exp -> exp.

step : exp -> exp -> type. step/z : step lit lit.
evs : step E V -> step (inc E) (inc V).
prog : type.
cnil : prog.
ins : exp -> prog -> prog.   %% comment
cat : prog -> prog -> prog -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).

compile : step E V -> prog -> type.
compile/z : compile step/z (ins lit cnil).
comp_s : cat C1 (ins lit cnil) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp. step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> compile D1 C1 -> compile (step/op1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2). compile/f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (step/f3 D1 D2 D3) C.
dv : step (inc lit) (inc lit) = evs step/z.
exp2 : type.
abs : (exp2 -> exp2) -> exp2. ap : exp2 -> exp2 -> exp2.
size : exp2 -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
size/lam : ({y} size y (suc o) -> size (F y) N) -> size (abs F) (suc N).
ex : size (abs ([y] y)) (add o) = size/lam ([y] [h] h).
