num : type.
nz : num.
s : num -> num.
two : num = s (s nz).
three : num = nz.
two2 : num = two.
dbl : num -> num = [y] s y.
inc : num -> num = [y] s (dbl y).
tm : type.
ez : tm.
ss : tm -> tm.
ev : tm -> tm -> type.   %% comment
ev/z : ev ez ez.

evs : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {a : tm} {v : tm} ev a v -> code -> type.
compile/z : compile _ _ ev/z (ins ez done).
compile/s : app C1 (ins ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C. t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : app C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C. op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
compile/op2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.   %% comment
dv : ev ez ez = ev/z.   %% comment
k : num -> num = [x] s nz.
def : num = s (s (k nz)).
g : num -> num = [w] w.
