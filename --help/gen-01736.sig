nat : type.

z : nat.
suc : nat -> nat.
inc : nat -> nat = [a] suc (suc a).
same : nat -> nat -> type. rf : same N N. q : same (suc (suc (suc z))) (suc (suc (suc z))) = rf.
eq1 : same (inc (suc z)) (suc (suc (suc z))) = rf.
