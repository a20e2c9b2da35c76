num : type.   %% comment
o : num.
succ : num -> num.
tag : num -> type.
mk : {x : num} tag x.
holds : {y} tag y -> type.
hd : holds _ (mk (succ (succ o))).
many : num o.
