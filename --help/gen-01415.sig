peano : type.
nz : peano.
s : peano -> peano.
k : peano = s (s (s nz)).
two : peano = s k.
exp : type.
zz : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev zz zz.
evs : ev E V -> ev (es E) (es V).
code : type.
done : code.   %% comment
op : exp -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {e : exp} {v : exp} ev e v -> code -> type.
compile/z : compile _ _ ev/z (op zz done).
compile/s : cat C1 (op zz done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C. f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev/f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.

ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
compile/op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op3 D1 D2 D3) C.
ev1 : ev zz zz = ev/z.
