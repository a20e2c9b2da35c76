num : type.
o : num.
suc : num -> num.
k : num = suc (suc (suc (suc o))).

two : num = o.
inc : num -> num = [a] suc a.
inc2 : num -> num = [w] suc (suc (suc w)).

tm : type.
ez : tm. es : tm -> tm.
step : tm -> tm -> type.
ev_z : step ez ez.
ev_s : step E V -> step (es E) (es V).
prog : type.
done : prog.
ins : tm -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.
apn : conc done C C.

conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : step E V -> prog -> type.
comp/z : comp ev_z (ins ez done).
comp/s : conc C1 (ins ez done) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : tm -> tm.
step/op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> comp D1 C1 -> comp (step/op1 D1) C.
op2 : tm -> tm -> tm.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/op2 D1 D2) C.
dv : step (es (es ez)) (es (es ez)) = ev_s (ev_s ev_z).
tm2 : type. abs : (tm2 -> tm2) -> tm2.
apply : tm2 -> tm2 -> tm2.
size : tm2 -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({y : tm2} size y (suc o) -> size (F y) N) -> size (abs F) (suc N).
d : size (abs ([v] v)) (suc (suc o)) = size/lam ([v] [h] h).
d2 : size (abs ([v] apply v v)) (suc (suc (suc two))) = size/lam ([v] [h] sz/a h h).
beta : tm2 -> tm2 -> type.
beta/b : beta (apply (abs F) E) (F E).
rd : beta (apply (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
k2 : num = o.
h : num -> num -> num = [x] [a] a.
