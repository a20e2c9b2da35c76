%% random signature, 37 declarations
peano : type.
nz : peano.
s : peano -> peano.
m : peano = s nz.
m2 : peano = nz.

c : peano = s (s (s nz)).
add : peano -> peano = [x] s (s x).
dbl : peano -> peano = [x] s (s x).
tm : type.
lit : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
code : type.
halt : code.
op : tm -> code -> code.
app : code -> code -> code -> type. app_nil : app halt C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : ev E V -> code -> type.
comp_z : compile ev/z (op lit halt).
comp_s : app C1 (op lit halt) C -> compile D1 C1 -> compile (evs D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : app C1 halt C -> compile D1 C1 -> compile (ev_t1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C. run : ev lit lit = ev/z.

unit : type.
ff : unit -> unit.
unit2 : type.
tt : unit2.

leaf : unit -> unit -> unit2.
red : unit2 -> unit2.
h : unit -> unit2 = [a] tt.
