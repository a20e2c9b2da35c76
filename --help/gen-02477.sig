num : type.

o : num.
suc : num -> num. two : num = suc (suc (suc (suc o))). m : num = two.
c : num = suc (suc (suc o)). add : num -> num = [w] suc w.
tree : type.
tt : tree -> num -> tree.
