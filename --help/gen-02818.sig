num : type.
z : num.
succ : num -> num.   %% comment
pl : num -> num -> num -> type. pl/z : pl z N N.
pl/s : pl M N P -> pl (succ M) N (succ P).
one+one : pl z (succ (succ z)) (succ (succ z)) = pl/z.
sum : pl (succ (succ (succ z))) (succ (succ z)) (succ (succ (succ (succ (succ z))))) = pl/s (pl/s (pl/s pl/z)).
list : num -> type.
vn : list z.
vcons : num -> list N -> list (succ N).
ys : list (succ z) = vcons (succ (succ z)) vn.
cat : {i : num} {n : num} {k : num} list i -> list n -> list k -> type. an : cat _ _ _ vn V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
ap : cat z z z vn vn vn = an.   %% comment
eql : list N -> list N -> type.
eqv/r : {n : num} {v} eql v v.
eq1 : eql vn vn = eqv/r _ _.
tm : type.
ez : tm. es : tm -> tm.   %% comment
ev : tm -> tm -> type.
ev/z : ev ez ez.
ev_s : ev E V -> ev (es E) (es V).
code : type.
done : code.
push : tm -> code -> code.
cat2 : code -> code -> code -> type.
cat2_nil : cat2 done C C.
cat2/o : cat2 C1 C2 C3 -> cat2 (push E C1) C2 (push E C3).
compile : ev E V -> code -> type. comp_z : compile ev/z (push ez done).
ccs : cat2 C1 (push ez done) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat2 C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat2 C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
run : ev (es ez) (es ez) = ev_s ev/z.
