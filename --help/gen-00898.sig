nn : type.
zero : nn. succ : nn -> nn. colist : cotype.
cons : nn -> colist -> colist.

zeros : colist = cons (succ (succ zero)) (cons zero a).
a : colist = cons zero b.
b : colist = evens.
evens : colist = zeros.
ones : colist = odds.
odds : colist = cons (succ (succ zero)) ones.   %% comment
mark : nn -> type.
lbl : {n : nn} mark n.
use : {m} mark m -> type.

used : use (succ (succ (succ (succ zero)))) (lbl (succ (succ (succ zero)))).
