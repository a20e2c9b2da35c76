nat : type.
nz : nat. s : nat -> nat.
m : nat = s (s nz).
two : nat = s nz.
c : nat = s (s nz). plus2 : nat -> nat = [x] s (s x).
e : type.
ez : e.
ss : e -> e.
ev : e -> e -> type.
ev_z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
push : e -> prog -> prog.
conc : prog -> prog -> prog -> type. conc_nil : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : e} {b : e} ev a b -> prog -> type.
comp/z : comp _ _ ev_z (push ez done).
comp/s : conc C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C. op3 : e -> e -> e -> e.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.
run : ev ez ez = ev_z.
id : nat -> nat -> type.
id/refl : id N N.
pf : id (s (s two)) (s (s (s nz))) = id/refl.
pred : nat -> type.   %% comment
pc : pred (s nz).
pq : pred (s nz) = pc.
