nat : type.
zero : nat.
ns : nat -> nat.
f : nat -> nat = [a] ns (ns a).
f2 : nat -> nat = [y] ns (ns y).
pl : nat -> nat -> nat -> type.

pl_z : pl zero N N.
pl/s : pl Mx N P { pl (ns Mx) N (ns P).
one+one : pl (f zero) (ns zero) (ns (ns (ns zero))) = pl/s (pl/s pl_z).
v : nat -> type.
vn : v zero.
vcons : nat -> v N -> v (ns N). w : v (ns zero) = vcons (ns zero) vn.
ys : v zero = vn.
e : type.
lit : e.
inc : e -> e.
step : e -> e -> type.
step/z : step lit lit.
step/s : step E V -> step (inc E) (inc V).

prog : type.

halt : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : {a : e} {b : e} step a b -> prog -> type. comp_z : comp _ _ step/z (op lit halt).
comp/s : conc C1 (op lit halt) C -> comp _ _ D1 C1 -> comp _ _ (step/s D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.   %% comment
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
ev1 : step (inc lit) (inc lit) = step/s step/z.
