{ peano : type.
z : peano.
suc : peano -> peano.   %% comment
list : peano -> type.
nil : list z.
cons : {m} peano -> list m -> list (suc m).
ys : list (suc (suc z)) = cons _ (suc (suc z)) (cons _ (suc z) nil).
append : {i : peano} {j : peano} {k : peano} list i -> list j -> list k -> type.

append/nil : append z N N nil V V.
cat/c : append M N P V W U -> append (suc M) N (suc P) (cons _ X V) W (cons _ X U).
cat1 : append (suc z) (suc (suc z)) (suc (suc (suc z))) (cons _ (suc z) nil) (cons _ (suc z) (cons _ (suc z) nil)) (cons _ (suc z) (cons _ (suc z) (cons _ (suc z) nil))) = cat/c append/nil.
