%% random signature, 14 declarations
nat : type.
zero : nat.
ns : nat -> nat.

plus2 : nat -> nat = [a] ns a.   %% comment
f : nat -> nat = [x] ns (ns (ns (plus2 x))).
sum : nat -> nat -> nat -> type.
sum/z : sum zero N N.
sum_s : sum M N P -> sum (ns M) N (ns P).
d : sum zero (ns zero) (ns zero) = sum/z.   %% comment
der : sum (ns (ns (ns zero))) zero (ns (ns (ns zero))) = sum_s (sum_s (sum_s sum/z)).
d2 : sum zero (plus2 (ns zero)) (ns (ns zero)) = sum/z.   %% comment
dbl : nat -> nat -> type.
di : sum N N M' -> dbl N M'.
d2'2 : dbl (ns (ns zero)) (ns (ns (ns (ns zero)))) = di (sum_s (sum_s sum/z)).
