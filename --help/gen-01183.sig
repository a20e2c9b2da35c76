num : type.
o : num.   %% comment
succ : num -> num.
three : num = o. c : num = succ (succ (succ (succ o))).
dbl : num -> num = [y] succ (succ y).
dbl2 : num -> num = [x] succ (succ (succ (dbl x))).   %% comment
sum : num -> num -> num -> type.
pz : sum o N N.
sum/s : sum M N P -> sum (succ M) N (succ P). one+one : sum (dbl (succ o)) (succ (succ three)) (succ (succ (succ (succ (succ o))))) = sum/s (sum/s (sum/s pz)).   %% comment
sum2 : sum o three three = pz.
dbl3 : num -> num -> type.
di : sum N N M' -> dbl3 N M'.
d2 : dbl3 (dbl (succ o)) (succ (succ (succ (succ (succ (succ three)))))) = di (sum/s (sum/s (sum/s pz))).

