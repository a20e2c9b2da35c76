peano : type.
o : peano.
ns : peano -> peano.

v : peano -> type.
nil : v o.
cons : {m : peano} {_ : peano} v m -> v (ns m).
v2 : v (ns (ns (ns o))) = cons _ (ns o) (cons (ns o) o (cons _ (ns (ns o)) nil)).
same : v N -> v N -> type.
same/refl : {n : peano} {w} same w w.
ev : same (cons _ o nil) (cons _ o nil) = same/refl _ _.
push : {m : peano} v m -> v (ns m) = [m] [w] cons _ o w.
gv : v (ns o) = push o nil.   %% comment
exp : type.
ez : exp.

ss : exp -> exp.
step : exp -> exp -> type.
ev_z : step ez ez.
evs : step E V -> step (ss E) (ss V).
prog : type.
halt : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat/n : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). comp : step E V -> prog -> type.
ccz : comp ev_z (op ez halt).
ccs : cat C1 (op ez halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : exp -> exp.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> comp D1 C1 -> comp (step/f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
run : step (ss (ss ez)) (ss (ss ez)) = evs (evs ev_z).
