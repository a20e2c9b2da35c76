peano : type.
o : peano.
suc : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : {n : peano} sum o n n.
ps : {m : peano} {n : peano} {p : peano} sum m n p -> sum (suc m) n (suc p).
der : sum o o o = sum/z _.
one+one : sum o (suc (suc (suc o))) (suc (suc (suc o))) = sum/z (suc (suc (suc o))).
der2 : sum (suc (suc (suc o))) o (suc (suc (suc o))) = ps _ _ _ (ps _ _ _ (ps o o o (sum/z _))).
dbl : peano -> peano -> type.
di : sum N N M -> dbl N M.
sum/z : {n : peano} sum o n n.
db : dbl (suc (suc o)) (suc (suc (suc (suc o)))) = di (ps _ _ _ (ps _ _ _ (sum/z _))).
