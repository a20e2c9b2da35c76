nat : type.
o : nat.
ns : nat -> nat.
tm : type.
lit : tm.
ss : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
evs : step E V -> step (ss E) (ss V).
prog : type.
cnil : prog.
ins : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
ccz : cc evz (ins lit cnil).
cc/s : conc C1 (ins lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : tm -> tm -> tm.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/op2 D1 D2) C.
f3 : tm -> tm -> tm -> tm. ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_f3 D1 D2 D3) C.
ev1 : step (ss lit) (ss (ss lit)) = evs evz.
same : nat -> nat -> type.

same/refl : {n : nat} same n n.
eq1 : same (ns (ns (ns o))) (ns (ns (ns o))) = same/refl _.
pf : same (ns (ns o)) (ns (ns o)) = same/refl _.
