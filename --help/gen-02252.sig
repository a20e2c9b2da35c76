num : type. z : num.
ns : num -> num.
two : num = ns (ns (ns (ns z))).   %% comment
two2 : num = ns (ns z).

two3 : num = ns z. tm : type.
zz : tm.
es : tm -> tm.
step : tm -> tm -> type.
step/z : step zz zz.
evs : step E V -> step (es E) (es V).
code : type.
done : code.
ins : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {a : tm} {v : tm} step a v -> code -> type.
comp_z : comp _ _ step/z (ins zz done).
comp/s : conc C1 (ins zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.

t1 : tm -> tm.   %% comment
ev_t1 : step E1 V1 -> step (t1 E1) (t1 E1).
comp/t1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
run : step (es zz) (es zz) = evs step/z. unit : type.
leaf : num -> unit -> unit.
node : num -> unit.
ff : unit -> unit -> unit. k : num -> unit = [b] node b.
