num : type.
o : num.
ns : num -> num.
c : num = ns (ns (ns o)).
three : num = ns (ns (ns (ns o))).

plus2 : num -> num = [x] ns (ns (ns x)).   %% comment
plus2'2 : num -> num = [y] ns (ns (ns y)).
tm : type.

ez : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev ez ez.
evs : ev E V -> ev (inc E) (inc V).
code : type.
cnil : code.
ins : tm -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc cnil C C.

apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : ev E V -> code -> type.
comp/z : comp ev_z (ins ez cnil).   %% comment
comp/s : conc C1 (ins ez cnil) C -> comp D1 C1 -> comp (evs D1) C.
t1 : tm -> tm.   %% comment
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> comp D1 C1 -> comp (ev/t1 D1) C.
ev1 : ev (inc ez) (inc ez) = evs ev_z.   %% comment
same : num -> num -> type.
same/refl : {m : num} same m m.
pf : same c c = same/refl _.
