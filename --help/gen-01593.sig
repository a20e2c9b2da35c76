peano : type.
nz : peano.

s : peano -> peano.
inc : peano -> peano = [v] s v.
vect : peano -> type.
nil : vect nz. vcons : peano -> vect N -> vect (s N).
w : vect nz = nil.
eqv : vect N -> vect N -> type.
eqv/r : {n : peano} {v} eqv v v.
ev : eqv nil nil = eqv/r _ _. pad : {m : peano} vect m -> vect (s m) = [m] [v] vcons (s nz) v. pushed : vect (s nz) = pad nz nil.
e : type.   %% comment
ez : e.
ss : e -> e.
ev2 : e -> e -> type.
evz : ev2 ez ez.
evs : ev2 E V -> ev2 (ss E) (ss V).

instr : type.
done : instr.
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.   %% comment
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : {a : e} {v : e} ev2 a v -> instr -> type.
ccz : cc _ _ evz (op ez done).
cc/s : cat C1 (op ez done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C. t1 : e -> e.
ev_t1 : ev2 E1 V1 -> ev2 (t1 E1) (t1 V1).

cc/t1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
t2 : e -> e -> e.   %% comment
ev2/t2 : ev2 E1 V1 -> ev2 E2 V2 -> ev2 (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev2/t2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : ev2 E1 V1 -> ev2 E2 V2 -> ev2 E3 V3 -> ev2 (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f3 D1 D2 D3) C.
dv : ev2 (ss ez) (ss ez) = evs evz.
