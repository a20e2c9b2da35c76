%% random signature, 9 declarations
nat : type.
z : nat.
suc : nat -> nat.
stream : cotype. cons : nat -> stream -> stream. a : stream = cons (suc (suc z)) a.

pre : stream -> stream = [w] cons z w.
h : stream = pre h.
inf : nat = suc inf.
