peano : type.

o : peano.
succ : peano -> peano.
sum : peano -> peano -> peano -> type.
pz : sum o N N.
sum/s : sum M N P2 -> sum (succ M) N (succ P2).
pf : sum (succ (succ (succ o))) o (succ (succ (succ o))) = sum/s (sum/s (sum/s (sum/s pz))).
d : sum (succ (succ (succ o))) (succ o) (succ (succ (succ (succ o)))) = sum/s (sum/s (sum/s pz)).
d2 : sum o (succ o) (succ o) = pz.
v : peano -> type.
nil : v o.
vcons : peano -> v N -> v (succ N). pair : v (succ (succ (succ o))) = vcons (succ o) (vcons o (vcons (succ (succ o)) nil)).
pad : {m : peano} v m -> v (succ m) = [m] [w] vcons (succ (succ o)) w.
pushed : v (succ (succ o)) = pad (succ o) (vcons o nil).
tm : type.
ez : tm. inc : tm -> tm.
step : tm -> tm -> type.
step/z : step ez ez.
step/s : step E V -> step (inc E) (inc V).
prog : type.
done : prog.
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : step E V -> prog -> type.
comp_z : comp step/z (push ez done).
ccs : conc C1 (push ez done) C -> comp D1 C1 -> comp (step/s D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : conc C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V2 V1).
comp_t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C.
ev1 : step (inc (inc ez)) (inc (inc ez)) = step/s (step/s step/z).
