num : type.
zero : num.
suc : num -> num.
sum : num -> num -> num -> type.
sum/z : sum zero N N. sum/s : sum M N P -> sum (suc M) N (suc P).
pf : sum (suc (suc zero)) (suc (suc (suc zero))) (suc (suc (suc (suc (suc zero))))) = sum/s (sum/s sum/z).
double : num -> num -> type.
twice/i : sum N N M2 -> double N M2.
dd : double (suc zero) (suc (suc zero)) = twice/i (sum/s sum/z).
mark : num -> type. tagged : {x : num} mark x.
use : {y} mark y -> type.
used : use _ (tagged zero).
