num : type.
o : num.
succ : num -> num.
one : num = succ (succ o).
k : num = succ (succ (succ o)).
plus2 : num -> num = [v] succ (succ (succ v)).
tm : type.
lit : tm.
inc : tm -> tm. ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (inc E) (inc V). instr : type.
done : instr.
push : tm -> instr -> instr.   %% comment
conc : instr -> instr -> instr -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : tm} {b : tm} ev a b -> instr -> type.
comp/z : comp _ _ evz (push lit done).
comp/s : conc C1 (push lit done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C. t1 : tm -> tm.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1). comp/t1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/f2 D1 D2) C.

run : ev lit lit = evz.
cmp : comp _ _ evz (push lit done) = comp/z.
same : num -> num -> type.
refl : same N N.
eq1 : same (succ (succ o)) one = refl.
pf : same (succ o) (succ o) = refl.
e : same (succ (succ o)) (succ (succ o)) = refl.
p : num -> type.
isc : p k.
pd : p k = isc.
