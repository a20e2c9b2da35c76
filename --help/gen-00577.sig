num : type.

zero : num. succ : num -> num.
one : num = succ (succ (succ zero)).
three : num = succ (succ zero).
add : num -> num = [a] succ (succ (succ a)).
pl : num -> num -> num -> type.
pl/z : {n} pl zero n n.   %% comment
ps : {m : num} {n : num} {p : num} pl m n p -> pl (succ m) n (succ p).
der : pl (succ (succ zero)) (succ (succ zero)) (succ one) = ps _ _ _ (ps zero (succ (succ zero)) (succ (succ zero)) (pl/z _)).
sum : pl one (succ (succ zero)) (succ (succ (succ three))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pl/z (succ (succ zero))))).
pf : pl (succ zero) zero (succ zero) = pl/z zero.
tag : num -> type.
lbl : {n : num} tag n.
use : {m} tag m -> type.
used : use _ (lbl three).
