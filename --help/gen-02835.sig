num : type.
nz : num.
ns : num -> num.
colist : cotype.
cons : num -> colist -> colist.
st : colist = cons (ns (ns nz)) st.
ones : colist = evens.   %% comment
evens : colist = cons (ns (ns nz)) ones.

bad : num = ns bad.
tm : type. ez : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev ez ez.

evs : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog. ins : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). compile : {a : tm} {v : tm} ev a v -> prog -> type.
compile/z : compile _ _ ev/z (ins ez done).
ccs : cat C1 (ins ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev/f1 D1) C.
f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
compile/f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/f2 D1 D2) C. ev1 : ev (ss ez) (ss (ss ez)) = evs ev/z.
