%% random signature, 10 declarations
nat : type.
o : nat.
suc : nat -> nat.

list : nat -> type.
nil : list o.

cons : nat -> list N -> list (suc N).
ys : list (suc (suc o)) = cons (suc (suc o)) nil.
same : {n : nat} list n -> list n -> type.
er : same _ V V.
eq1 : same (suc o) (cons o nil) (cons o nil) = er.
