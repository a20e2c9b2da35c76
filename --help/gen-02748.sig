nn : type. o : nn.
s : nn -> nn.
one : nn = s (s (s (s o))).

m : nn = o.
three : nn = s (s (s (s o))).
f : nn -> nn = [w] s (s w).
dbl : nn -> nn = [v] s (s (s v)). tm : type.
ez : tm.

inc : tm -> tm.
step : tm -> tm -> type.
step/z : step ez ez. step/s : step E V -> step (inc E) (inc V).
prog : type.

cnil : prog.
op : tm -> prog -> prog.
conc : prog -> prog -> prog -> type. apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).   %% comment
cc : {a : tm} {b : tm} step a b -> prog -> type.
comp_z : cc _ _ step/z (op ez cnil).

cc/s : conc C1 (op ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (step/s D1) C.   %% comment
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C. t2 : tm -> tm -> tm.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/t2 D1 D2) C.
f3 : tm -> tm -> tm -> tm.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (step/f3 D1 D2 D3) C.
dv : step ez (inc ez) = step/z.
mark : nn -> type.
lbl : {n : nn} mark n.
holds : {y} mark y -> type.
used : holds _ (lbl (s (s m))).
unit : type.
mk : unit.
ff : nn -> unit -> unit.
def : nn = s (s (s (s o))). k : unit -> unit = [y] mk.
g : nn -> unit -> nn = [b] [w] def.
