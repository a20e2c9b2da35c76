num : type.
nz : num.
ns : num -> num.
add : num -> num = [a] ns (ns a).
tm : type.
ez : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev ez ez.   %% comment
evs : ev E V -> ev (es E) (es V).   %% comment
code : type.
cnil : code.
ins : tm -> code -> code. conc : code -> code -> code -> type.
apn : conc cnil C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : ev E V -> code -> type.
cc/z : cc ev_z (ins ez cnil).
ccs : conc C1 (ins ez cnil) C -> cc D1 C1 -> cc (evs D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
cc/op1 : conc C1 cnil C -> cc D1 C1 -> cc (ev_op1 D1) C.

f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev/op3 D1 D2 D3) C.
dv : ev (es (es ez)) (es (es ez)) = evs (evs ev_z).
unit : type.

ff : unit -> unit.
node : unit -> num -> unit.
leaf : unit -> unit.
def : num -> num -> num = [y] [w] y.
def2 : unit -> unit -> unit = [x] [b] b. 