num : type.
nz : num.
s : num -> num.
vect : num -> type.
vn : vect nz. vc : num -> vect N -> vect (s N). xs : vect (s (s nz)) = vc nz (vc (s nz) vn). eql : {m : num} vect m -> vect m -> type.
eqv/r : {n : num} {w} eql n w w.
ev : eql _ (vc (s (s nz)) (vc nz vn)) (vc (s (s nz)) (vc nz vn)) = eqv/r _ _.
e : type.
ez : e.
ss : e -> e.
step : e -> e -> type.
evz : step ez ez.
evs : step E V -> step (ss E) (ss V).
code : type.
done : code.

ins : e -> code -> code.
conc : code -> code -> code -> type. apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : step E V -> code -> type.
comp/z : comp evz (ins ez done). comp/s : conc C1 (ins ez done) C -> comp D1 C1 -> comp (evs D1) C.
t1 : e -> e.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> comp D1 C1 -> comp (step/t1 D1) C.
t2 : e -> e -> e.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : step (ss ez) (ss ez) = evs evz.

