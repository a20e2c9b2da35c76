%% random signature, 8 declarations
num : type.
z : unknownname.

s : num -> num.
tag : num -> type.
mk : {x : num} tag x.
use : {y} tag y -> type.
used : use _ (mk (s (s z))).
unsolved : tag _.
