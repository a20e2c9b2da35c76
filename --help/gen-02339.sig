%% random signature, 39 declarations
nat : type.
zero : nat.
s : nat -> nat.
k : nat = s (s (s zero)). three : nat = zero.
c : nat = zero.
f : nat -> nat = [w] s (s (s w)).
add : nat -> nat = [y] s (s (s (f y))).
exp : type.
lit : exp.
inc : exp -> exp.
step : exp -> exp -> type.
step/z : step lit lit.
step/s : step E V -> step (inc E) (inc V).
prog : type.
cnil : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
comp_z : cc step/z (ins lit cnil).
cc/s : cat C1 (ins lit cnil) C -> cc D1 C1 -> cc (step/s D1) C.
op1 : exp -> exp.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
cc/op1 : cat C1 cnil C -> cc D1 C1 -> cc (step/op1 D1) C.
t2 : exp -> exp -> exp.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2). add : nat -> nat = [y] s (s (s (f y))).
cc/t2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/op3 D1 D2 D3) C.
run : step (inc (inc lit)) (inc (inc lit)) = step/s (step/s step/z).
tag : nat -> type.
tagged : {n} tag n. chk : {m} tag m -> type.
ok1 : chk _ (tagged zero).
free : tag _.
