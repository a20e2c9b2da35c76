peano : type.
zero : peano.
succ : peano -> peano.
one : peano = succ (succ (succ zero)).
m : peano = zero.
dbl : peano -> peano = [v] succ (succ (succ v)).
sum : peano -> peano -> peano -> type.
sum_z : {n : peano} sum zero n n.

ps : {m : peano} {n : peano} {p : peano} sum m n p -> sum (succ m) n (succ p).
sum2 : sum (dbl zero) (succ (succ m)) (succ (succ (succ (succ (succ zero))))) = ps _ _ _ (ps (succ zero) (succ (succ zero)) (succ (succ (succ zero))) (ps _ _ _ (sum_z (succ (succ zero))))) zero.   %% comment
d : sum (succ m) zero (succ m) = sum_z _.
dbl2 : peano -> peano -> type.
di : sum N N M1 -> dbl2 N M1.
dd : dbl2 (succ (succ (succ m))) (dbl (succ (succ (succ (succ zero))))) = di (ps _ _ _ (ps _ _ _ (ps _ _ _ (sum_z (succ (succ (succ zero))))))).
