nat : type.
zero : nat. suc : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : {y : nat} sum zero y y.
ps : {m : nat} {n : nat} {p} sum m n p -> sum (suc m) n (suc p).
d : sum zero zero zero = sum/z _.
pf : sum (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (sum/z _))).
dbl : nat -> nat -> type.
dbl/i : sum N N M -> dbl N M.
db : dbl (suc (suc zero)) (suc (suc (suc (suc zero)))) = dbl/i (ps _ _ _ (ps _ _ _ (sum/z _))).
tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({x} depth x (suc zero) -> depth (F x) N) -> depth (lam F) (suc N).
ex_t : tm = lam ([y] y).

d2 : depth ex_t (suc (suc (suc zero))) = sl ([y] [h] h).
ex : depth (lam ([v] lam ([w] v))) (suc (suc (suc zero))) = sl ([v] [h] sl ([w] [g] h)).
ex2 : depth (lam ([v] ap v v)) (suc (suc (suc zero))) = sl ([v] [h] sz/a h h).
tag : nat -> type. mk : {x : nat} tag x.
use : {m} tag m -> type.
used : use _ (mk zero).
