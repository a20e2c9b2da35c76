%% random signature, 10 declarations
num : type.
o : num.
suc : num -> num.
add : num -> num = [y] suc (suc y).
add2 : num -> num = [v] suc (suc v).   %% comment
lab : num -> type.
mk : {n} lab n.
holds : {y} lab y -> type.
used : holds _ (mk (suc o)).
unsolved : lab _.
