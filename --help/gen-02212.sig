num : type.
z : num.
s : num -> num.
three : num = z.
one : num = s (s (s (s three))).
f : num -> num = [v] s v.
inc : num -> num = [b] s (s b).   %% comment
tm : type.
ez : tm.
inc2 : tm -> tm.
step : tm -> tm -> type.
step/z : step ez ez.
evs : step E V -> step (inc2 E) (inc2 V).
code : type.   %% comment
halt : code.
ins : tm -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc halt C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : step E V -> code -> type.

ccz : comp step/z (ins ez halt).
comp_s : conc C1 (ins ez halt) C -> comp D1 C1 -> comp (evs D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 E1).
comp/t1 : conc C1 halt C -> comp D1 C1 -> comp (ev_t1 D1) C.
op2 : tm -> tm -> tm. ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.

op3 : tm -> tm -> tm -> tm.
ev_op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
dv : step (inc2 ez) (inc2 ez) = evs step/z.
