nn : type.
z : nn.

suc : nn -> nn.
k : nn = z.
one : nn = suc (suc (suc z)).
k2 : nn = suc (suc z).
tm : type.
lit : tm.
es : tm -> tm.
step : tm -> tm -> type.
ev_z : step lit lit.
evs : step E V -> step (es E) (es V).
code : type.
cnil : code.
op : tm -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc cnil C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : step E V -> code -> type.
comp/z : comp ev_z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> comp D1 C1 -> comp (evs D1) C.
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp/op1 : conc C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp/op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
run : step (es (es lit)) (es (es lit)) = evs (evs ev_z).
