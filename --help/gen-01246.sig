peano : type.
zero : peano. ns : peano -> peano. sum : peano -> peano -> peano -> type.
sum/z : sum zero N2 N2.
sum/s : sum M N P -> sum (ns M) N (ns P).

one+one : sum zero (ns (ns (ns zero))) (ns (ns (ns zero))) = sum/z.
one+one2 : sum (ns zero) (ns (ns zero)) (ns (ns (ns zero))) = sum/s sum/z.
double : peano -> peano -> type.
di : sum N N M -> double N M.

dd : double (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = di (sum/s (sum/s (sum/s sum/z))).
