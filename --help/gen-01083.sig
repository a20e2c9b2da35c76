peano : type.

z : peano.

suc : peano -> peano.
sum : peano -> peano -> peano -> type.
pz : {n : peano} sum z n n.
sum/s : {m : peano} {n : peano} {p} sum m n p -> sum (suc m) n (suc p).
der : sum (suc (suc (suc z))) z (suc (suc (suc z))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (pz _))).
d : sum (suc z) z (suc z) = sum/s _ _ _ (pz _).
d2 : sum (suc (suc z)) (suc (suc z)) (suc (suc (suc (suc z)))) = sum/s (suc z) (suc (suc z)) (suc (suc (suc z))) (sum/s _ _ _ (pz _)).
dbl : peano -> peano -> type.
dbl/i : sum N N M1 -> dbl N M1.
db : dbl (suc z) (suc (suc z)) = dbl/i (sum/s _ _ _ (pz _)).
e : type.
ez : e.

es : e -> e.
ev : e -> e -> type.
ev/z : ev ez ez.
evs : ev E V -> ev (es E) (es V).
instr : type. cnil : instr.
op : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
cc : {a : e} {b : e} ev a b -> instr -> type.
cc/z : cc _ _ ev/z (op ez cnil).
ccs : conc C1 (op ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.   %% comment
f2 : e -> e -> e.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev/f2 D1 D2) C. dv : ev (es (es ez)) (es (es ez)) = evs (evs ev/z).
