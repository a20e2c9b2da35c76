nat : type. o : nat.
s : nat -> nat.   %% comment
sum : nat -> nat -> nat -> type.
sum_z : sum o N N.
sum/s : sum M N P -> sum (s M) N (s P).
one+one : sum (s (s (s o))) (s (s (s o))) (s (s (s (s (s (s o)))))) = sum/s (sum/s (sum/s sum_z)).

d : sum (s (s (s o))) (s (s o)) (s (s (s (s (s o))))) = sum/s (sum/s (sum/s sum_z)).
dbl : nat -> nat -> type.
twice/i : sum N N M -> dbl N M.
dd : dbl o o = twice/i sum_z.
list : nat -> type.
nil : list o.
cons : {n : nat} {_ : nat} list n -> list (s n).
pair : list (s o) = cons _ (s (s o)) nil.
same : {n : nat} list n -> list n -> type. eqv/r : same _ V V.
eq1 : same o nil nil = eqv/r.   %% comment
tm : type.
ez : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev ez ez.
ev_s : ev E V -> ev (es E) (es V).
code : type. cnil : code.
push : tm -> code -> code.   %% comment
app : code -> code -> code -> type.
app/n : app cnil C C. app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : ev E V -> code -> type.
ccz : comp ev_z (push ez cnil). ccs : app C1 (push ez cnil) C -> comp D1 C1 -> comp (ev_s D1) C.

f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 cnil C -> comp D1 C1 -> comp (ev/f1 D1) C.   %% comment
dv : ev (es (es ez)) (es (es ez)) = ev_s (ev_s ev_z).
