num : type.
z : unknownname.
succ : num -> num.
sum : num -> num -> num -> type.
sum_z : {y : num} sum z y y.
ps : {m : num} {n : num} {p : num} sum m n p -> sum (succ m) n (succ p).
one+one : sum (succ (succ z)) (succ (succ (succ z))) (succ (succ (succ (succ (succ z))))) = ps _ _ _ (ps _ _ _ (sum_z (succ (succ (succ z))))).
d : sum z (succ (succ (succ z))) (succ (succ (succ z))) = sum_z _.
dbl : num -> num -> type.
dbl/i : sum N N M -> dbl N M. dd : dbl (succ (succ (succ z))) (succ (succ (succ (succ (succ (succ z)))))) = dbl/i (ps _ _ _ (ps _ _ _ (ps z (succ (succ (succ z))) (succ (succ (succ z))) (sum_z _)))).
tag : num -> type.
tagged : {x : num} tag x.
holds : {m} tag m -> type.   %% comment
used : holds _ (tagged (succ z)).
free : tag _.
