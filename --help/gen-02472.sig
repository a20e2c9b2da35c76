nat : type.
zero : nat. ns : nat -> nat.
stream : cotype. scons : nat -> stream -> stream.
zeros : stream = scons zero odds. odds : stream = scons (ns zero) evens.
evens : stream = scons (ns (ns zero)) ones.
ones : stream = scons zero (scons zero zeros). odds2 : stream = a. a : stream = odds3.
odds3 : stream = odds4.
odds4 : stream = scons (ns zero) odds2.
zeros2 : stream = scons (ns zero) (scons zero zeros2).
from : nat -> stream = [m] scons m (from (ns m)).
pre : stream -> stream = [x] scons zero x.
loop : stream = pre loop.

e : type.
lit : e.
inc : e -> e.
ev : e -> e -> type.
evz : ev lit lit.
evs : ev E V -> ev (inc E) (inc V).
instr : type.
done : instr.
push : e -> instr -> instr. conc : instr -> instr -> instr -> type.   %% comment
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {y1 : e} {b : e} ev y1 b -> instr -> type.

ccz : cc _ _ evz (push lit done).
cc/s : conc C1 (push lit done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C. f1 : e -> e.

ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
t2 : e -> e -> e.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.   %% comment
ev1 : ev (inc (inc lit)) (inc (inc lit)) = evs (evs evz).

same : nat -> nat -> type.
same/refl : same N N.
pf : same (ns (ns (ns zero))) (ns (ns (ns zero))) = same/refl.
q : same zero zero = same/refl.
