%% random signature, 28 declarations
nat : type.
z : nat.
ns : nat -> nat.
three : nat = ns (ns (ns (ns z))).
f : nat -> nat = [w] ns w.
inc : nat -> nat = [a] ns (ns (f a)).

e : type. zz : e.
ss : e -> e.
ev : e -> e -> type. ev_z : ev zz zz.
evs : ev E V -> ev (ss E) (ss V).
instr : type.
done : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app done C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {a : e} {v : e} ev a v -> instr -> type.
ccz : cc _ _ ev_z (ins zz done).
cc/s : app C1 (ins zz done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
cc/t1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev/t1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
cc/op2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/op2 D1 D2) C. dv : ev zz zz = ev_z.
