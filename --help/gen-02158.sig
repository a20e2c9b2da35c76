num : type.
o : num.
succ : num -> num. lab : num -> type.
lbl : {n : num} lab n. holds : {m} lab m -> type.

ok1 : holds (succ (succ (succ (succ o)))) (lbl (succ (succ (succ o)))).
hx : lab _.
