num : type.
z : num.
succ : num -> num. f : num -> num = [w] succ w. f2 : num -> num = [y] succ y.
v : num -> type.
nil : v z. vc : {m} num -> v m -> v (succ m).

pair : v (succ z) = vc _ (succ (succ z)) nil.
app : {m : num} {n : num} {p : num} v m -> v n -> v p -> type.
cat/n : app _ _ _ nil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vc _ X V) W (vc _ X U).
apd : app _ _ _ (vc _ (succ z) nil) nil (vc _ (succ z) nil) = app/cons cat/n.   %% comment
same : {n : num} v n -> v n -> type.
same/refl : same _ V V.
ev : same _ (vc z (succ z) nil) (vc z (succ z) nil) = same/refl.
seq : cotype.
cons : num -> seq -> seq.
ones : seq = cons (succ z) ones.
