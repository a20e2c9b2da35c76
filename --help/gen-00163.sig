nat : type.
z : nat.

suc : nat -> nat.
sum : nat -> nat -> nat -> type.
sum/z : sum z N2 N2.
sum_s : sum M N P2 -> sum (suc M) N (suc P2).   %% comment
der : sum z (suc z) (suc z) = sum/z.
pf : sum (suc (suc (suc z))) z (suc (suc (suc z))) = sum_s (sum_s (sum_s sum/z)).
double : nat -> nat -> type.
double/i : sum N N M -> double N M.
dd : double z z = double/i sum/z.
