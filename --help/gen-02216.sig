%% random signature, 18 declarations
num : type.
o : num.
suc : num -> num.
inc : num -> num = [y] suc (suc y).
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1). sl : ({y} depth y (suc o) -> depth (F y) N) -> depth (abs F) (suc N).
d : depth (abs ([v] abs ([w] v))) (suc (suc (suc o))) = sl ([v] [h] sl ([w] [g] h)).
ex : depth (abs ([v] ap (abs ([q] q)) v)) (suc (suc (suc (suc o)))) = sl ([v] [h] depth/ap (sl ([q] [g] g)) h).
d2 : depth (abs ([y] abs ([w] y))) (inc (suc o)) = sl ([y] [h] sl ([w] [g] h)).   %% comment
tag : num -> type.
lbl : {x} tag x.
chk : {m} tag m -> type.
used : chk _ (lbl (inc (suc o))).
unsolved : tag _.
