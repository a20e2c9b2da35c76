peano : type.
nz : peano.

succ : peano -> peano.
e : type.
ez : e.
inc : e -> e.
ev : e -> e -> type.
ev_z : ev ez ez. ev/s : ev E V -> ev (inc E) (inc V). prog : type.
done : prog. push : e -> prog -> prog. conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).

cc : {a : e} {b : e} ev a b -> prog -> type.
ccz : cc _ _ ev_z (push ez done).
comp_s : conc C1 (push ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev/s D1) C.
op1 : e -> e.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 E1).
cc/op1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.
dv : ev (inc ez) (inc ez) = ev/s ev_z.
