num : type. o : num.
suc : num -> num. k : num = suc (suc (suc o)).
m : num = suc (suc o).
c : num = o.
inc : num -> num = [w] suc (suc (suc w)).
list : num -> type.
vnil : list o.
cons : {n} num -> list n -> list (suc n).
w : list (suc c) = cons o (suc (suc o)) vnil.
w2 : list (suc o) = cons _ m vnil.
app : {i : num} {j : num} {p : num} list i -> list j -> list p -> type.
an : app _ _ _ vnil V V.
cat/c : app _ _ _ V W U -> app _ _ _ (cons _ X V) W (cons _ X U).
apd : app (suc (suc o)) o (suc (suc o)) (cons _ (suc (suc o)) (cons _ (suc (suc o)) vnil)) vnil (cons _ (suc (suc o)) (cons _ (suc (suc o)) vnil)) = cat/c (cat/c an).

same : {n : num} list n -> list n -> type.

er : {n : num} {v} same n v v.
ev : same _ vnil vnil = er _ _.
