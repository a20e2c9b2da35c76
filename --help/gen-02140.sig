peano : type.
zero : peano.
suc : peano -> peano.
c : peano = suc (suc (suc zero)).
inc : peano -> peano = [b] suc (suc b).
add : peano -> peano -> peano -> type.
pz : add zero N N.
add_s : add M N P2 -> add (suc M) N (suc P2). sum : add zero (suc zero) (suc zero) = pz.
pf : add c c (inc (suc c)) = add_s (add_s (add_s pz)).
sum2 : add c (inc (suc zero)) (suc (suc (suc (suc (suc (suc zero)))))) = add_s (add_s (add_s pz)).
dbl : peano -> peano -> type.
twice/i : add N N M -> dbl N M. dd : dbl zero zero = twice/i pz.
