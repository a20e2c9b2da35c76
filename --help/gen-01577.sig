num : type.

o : num.
s : num -> num.
colist : cotype.
cons : num -> colist -> colist.   %% comment
odds : colist = cons o a. a : colist = odds.
a2 : colist = evens.
evens : colist = cons (s o) (cons (s o) a2).
ones : colist = cons (s o) ones.
count : num -> colist = [n] cons n (count (s n)).
mark : num -> type. lbl : {n} mark n.
chk : {y} mark y -> type. ok1 : chk _ (lbl (s (s (s o)))).
