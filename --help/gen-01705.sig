num : type.   %% comment
o : num.   %% comment
succ : num -> num.
c : num = succ (succ o).

inc : num -> num = [w] succ (succ (succ w)).
tm : type.
zz : tm.
inc2 : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev zz zz.

evs : ev E V -> ev (inc2 E) (inc2 V).
instr : type.
done : instr.
op : tm -> instr -> instr. conc : instr -> instr -> instr -> type.
conc_nil : conc done C C. conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : ev E V -> instr -> type.
comp/z : comp ev_z (op zz done).
comp_s : conc C1 (op zz done) C -> comp D1 C1 -> comp (evs D1) C.   %% comment
t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : conc C1 done C -> comp D1 C1 -> comp (ev/t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V2 V1).
comp/op2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C. ev1 : ev (inc2 zz) (inc2 zz) = evs ev_z.   %% comment
