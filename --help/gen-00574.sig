nn : type.
zero : nn.
ns : nn -> nn.
two : nn = zero.
dbl : nn -> nn = [b] ns (ns (ns b)).
tm : type.
zz : tm.
ss : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
ev_s : step E V -> step (ss E) (ss V).
code : type.
done : code.
push : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.   %% comment
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : step E V -> code -> type.
comp/z : comp step/z (push zz done). comp_s : conc C1 (push zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
f1 : tm -> tm.

ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp/t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (step/t2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_t3 D1 D2 D3) C.
dv : step zz zz = step/z.

lab : nn -> type.
tagged : {x} lab x. holds : {m} lab m -> type.
used : holds _ (tagged (ns two)).
unsolved : lab _.
