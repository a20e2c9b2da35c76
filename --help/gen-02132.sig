%% random signature, 36 declarations
nat : type.
o : nat.
suc : nat -> nat.
three : nat = suc (suc (suc (suc o))).
c : nat = o.
k : nat = suc (suc o).
f : nat -> nat = [v] suc (suc v).
dbl : nat -> nat = [a] suc (suc a).
e : type.
zz : e. inc : e -> e.
ev : e -> e -> type.
evz : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).
code : type.
done : code.
ins : e -> code -> code.
app : code -> code -> code -> type.
apn : app done C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> code -> type.

cc/z : cc evz (ins zz done).
comp_s : app C1 (ins zz done) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1). cc/f1 : app C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2). cc/f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C.
op3 : e -> e -> e -> e.   %% comment
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev/op3 D1 D2 D3) C.
ev1 : ev zz zz = evz.
same : nat -> nat -> type.
refl : {n : nat} same n n.
e2 : same (suc o) (suc o) = refl _.
