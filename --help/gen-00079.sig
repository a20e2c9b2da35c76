num : type. z : num. s : num -> num.
three : num = s (s (s z)).
one : num = s z.
m : num = one.
lab : num -> type.
lbl : {x} lab x.
use : {y} lab y -> type.
used : use _ (lbl (s (s (s z)))).
hx : lab _.

