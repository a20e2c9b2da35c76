nat : type.
z : nat.
ns : nat -> nat.
f : nat -> nat = [x] ns x.
sum : nat -> nat -> nat -> type.
sum_z : sum z N N.
sum/s : sum M N P -> sum (ns M) N (ns P).
one+one : sum (ns (ns z)) (f (ns (ns z))) (ns (ns (ns (ns (ns z))))) = sum/s (sum/s sum_z).
