num : type.
nz : num.
succ : num -> num.
k : num = succ (succ (succ (succ nz))).
plus2 : num -> num = [a] succ a.
tag : num -> type.
lbl : {n} tag n.

use : {unknownname} tag y -> type. ok1 : use _ (lbl (plus2 (plus2 (succ nz)))).
free : tag _.
