num : type.
z : num.
suc : num -> num.   %% comment
mark : num -> type. lbl : {n} mark n.
use : {y} mark y -> type.

used : use _ (lbl (suc z)).

unsolved : mark _.
