nat : type. o : nat.
s : nat -> nat.
same : nat -> nat -> type.
refl : {n : nat} same n n.   %% comment
q : same (s (s (s o))) (s (s (s o))) = refl (s (s (s o))). 