num : type.
o : num.
succ : num -> num.
plus2 : num -> num = [a] succ (succ a).
str : cotype.
cons : num -> str -> str.
st : str = odds.
odds : str = cons (succ (succ o)) (cons (succ o) st).
zeros : str = cons (succ o) st2.
st2 : str = zeros.
evens : str = ones.
ones : str = cons (succ (succ o)) evens. tm : type.
lit : tm.
inc : tm -> tm.
step : tm -> tm -> type.
evz : step lit lit.
evs : step E V -> step (inc E) (inc V).
instr : type.
done : instr. op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
ccz : cc evz (op lit done).
comp_s : conc C1 (op lit done) C -> cc D1 C1 -> cc (evs D1) C.
t1 : tm -> tm.
step/t1 : step E1 V1 -> step (t1 E1) (t1 E1).

comp_t1 : conc C1 done C -> cc D1 C1 -> cc (step/t1 D1) C.
ev1 : step lit lit = evz.
