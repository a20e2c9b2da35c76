peano : type.
z : peano.
succ : peano -> peano. k : peano = succ (succ (succ (succ z))).
three : peano = succ (succ (succ (succ z))).
tm : type.
ez : tm.
ss : tm -> tm.
ev : tm -> tm -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.

halt : code.
push : tm -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : tm} {b : tm} ev a b -> code -> type.
ccz : compile _ _ evz (push ez halt).
ccs : cat C1 (push ez halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C. op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev/op1 D1) C.
f2 : tm -> tm -> tm.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2). comp_f2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/f2 D1 D2) C.
run : ev (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s evz). tm2 : type.
fn : (tm2 -> tm2) -> tm2.

at : tm2 -> tm2 -> tm2.
size : tm2 -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1). sl : ({x} size x (succ z) -> size (F x) N) -> size (fn F) (succ N).
ex : size (fn ([v] at v v)) (succ (succ (succ z))) = unknownname ([v] [h] sa h h).
ex2 : size (fn ([y] fn ([w] y))) (succ (succ z)) = sl ([y] [h] sl ([w] [g] h)).
ex_t : tm2 = fn ([v] fn ([w] v)).
ex3 : size ex_t (succ (succ (succ z))) = sl ([v] [h] sl ([w] [g] h)).
lab : peano -> type. mk : {x : peano} lab x.   %% comment
use : {m} lab m -> type.
hd : use _ (mk z).
