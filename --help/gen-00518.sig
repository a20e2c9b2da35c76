nat : type.
nz : nat.
ns : nat -> nat.
one : nat = ns nz.
k : nat = ns (ns (ns one)).
one2 : nat = ns one.
f : nat -> nat = [a] ns (ns a).
add : nat -> nat = [y] ns (f y).   %% comment
e : type.
lit : e.
inc : e -> e.
step : e -> e -> type.
evz : step lit lit.
ev_s : step E V -> step (inc E) (inc V).   %% comment
code : type.
done : code.
op : e -> code -> code.
conc : code -> code -> code -> type. conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : e} {v : e} step a v -> code -> type.
comp_z : cc _ _ evz (op lit done).
comp_s : conc C1 (op lit done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.   %% comment
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
op3 : e -> e -> e -> e.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op3 D1 D2 D3) C.   %% comment
ev1 : step lit lit = evz.
f2 : nat -> nat = [x] nz.
h : nat -> nat = [b] nz.
f3 : nat -> nat = [x] x.
f4 : nat -> nat -> nat = [b] [w] ns nz nz.   %% comment
