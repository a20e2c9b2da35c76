num : type.
nz : num.
ns : num -> num.
one : num = ns (ns (ns nz)).
dbl : num -> num = [a] ns (ns a).
e : type.
zz : e.
inc : e -> e.
step : e -> e -> type. step/z : step zz zz.
evs : step E V -> step (inc E) (inc V).

code : type.
done : code. push : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : e} {b : e} step a b -> code -> type.
compile/z : compile _ _ step/z (push zz done).

compile/s : cat C1 (push zz done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : e -> e.
step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (step/f1 D1) C.   %% comment
t2 : e -> e -> e.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
compile/t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/t2 D1 D2) C.
f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).   %% comment
compile/f3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (step/f3 D1 D2 D3) C.

run : step zz zz = step/z.
