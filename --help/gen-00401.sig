nat : type.
nz : nat.
s : nat -> nat.
m : nat = s (s nz).
three : nat = s (s (s nz)).
dbl : nat -> nat = [w] s w.
seq : cotype.
scons : nat -> seq -> seq.
zeros : seq = scons m ones.

ones : seq = scons (s nz) (scons nz b).
b : seq = scons (s nz) a.
a : seq = scons nz (scons m zeros).
odds : seq = scons (s nz) zeros2.
zeros2 : seq = scons (s nz) b2.
b2 : seq = odds.
ones2 : seq = scons nz ones2.
wrap : seq -> seq = [x] scons nz x.   %% comment
hh : seq = wrap hh.
e : type.
ez : e.   %% comment
ss : e -> e.
ev : e -> e -> type.
ev_z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
prog : type. cnil : prog. ins : e -> prog -> prog. conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {y1 : e} {v : e} ev y1 v -> prog -> type.
ccz : comp _ _ ev_z (ins ez cnil).
ccs : conc C1 (ins ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/op1 D1) C.
op2 : e -> e -> e.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
dv : ev ez ez = ev_z.
