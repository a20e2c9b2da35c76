nat : type.
z : nat.
ns : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : sum z N N.
sum/s : sum Mx N P' -> sum (ns Mx) N (ns P').
pf : sum z (ns z) (ns z) = sum/z.
sum2 : sum z (ns z) (ns z) = sum/z.
d : sum (ns (ns z)) (ns z) (ns (ns (ns z))) = sum/s (sum/s sum/z).
dbl : nat -> nat -> type.
twice/i : sum N N M -> dbl N M. d2 : dbl (ns (ns z)) (ns (ns (ns (ns z)))) = twice/i (sum/s (sum/s sum/z)). 