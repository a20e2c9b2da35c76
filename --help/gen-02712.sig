num : type.
z : num.
succ : num -> num.   %% comment
one : num = succ (succ (succ (succ z))).
tag : num -> type.

mk : {n : num} tag n.
holds : {y} tag y -> type.
used : holds _ (mk (succ z)).
free : tag _. 