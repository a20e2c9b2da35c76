num : type.
o : num.
suc : num -> num.
add : num -> num = [w] suc w.
dbl : num -> num = [a] suc (add a).
pl : num -> num -> num -> type.

pl_z : {n : num} pl o n n.
pl/s : {m : num} {n : num} {p : num} pl m n p -> pl (suc m) n (suc p).
pf : pl (suc (suc o)) o (suc (suc o)) = pl/s _ _ _ (pl/s o o o (pl_z _)).
pf2 : pl (add o) (suc o) (suc (suc o)) = pl/s _ _ _ (pl_z (suc o)).
pf3 : pl (add (suc (suc o))) (add o) (suc (suc (suc (suc o)))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pl_z (suc o)))).
dbl2 : num -> num -> type.
dbl2/i : pl N N M -> dbl2 N M.
d2 : dbl2 (add (dbl o)) (add (suc (suc (suc (suc (suc o)))))) = dbl2/i (pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pl_z _)))).
lab : num -> type.
tagged : {x} lab x.   %% comment
chk : {y} lab y -> type.

used : chk _ (tagged (add o)).
color : type.
tt : num -> color.
tt2 : num -> color -> color.
g : num = o.

f : color -> num = [b] o.
