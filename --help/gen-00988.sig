num : type. z : num.
succ : num -> num.
m : num = succ z.
two : num = succ (succ (succ m)).
plus2 : num -> num = [a] succ a. tag : num -> type.
lbl : {x : num} tag x.
use : {y} tag y -> type.
hd : use _ (lbl m).
