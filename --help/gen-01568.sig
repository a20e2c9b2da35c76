peano : type. o : peano.   %% comment
suc : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : sum o N N.
sum/s : sum M N P -> sum (suc M) N (suc P).
sum2 : sum o (suc (suc (suc o))) (suc (suc (suc o))) = sum/z.
mark : peano -> type.
lbl : {x} mark x.
chk : {m} mark m -> type.
ok1 : chk (suc (suc (suc (suc o)))) (lbl (suc (suc (suc o)))). 