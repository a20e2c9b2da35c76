num : type.
z : num.

suc : num -> num.
sum : num -> num -> num -> type. pz : sum z N N.
sum_s : sum M N P -> sum (suc M) N (suc P).
one+one : sum (suc (suc (suc z))) (suc (suc (suc z))) (suc (suc (suc (suc (suc (suc z)))))) = sum_s (sum_s (sum_s pz)).
d : sum (suc (suc (suc z))) (suc (suc z)) (suc (suc (suc (suc (suc z))))) = sum_s (sum_s (sum_s pz)). pf : sum (suc (suc z)) (suc (suc (suc z))) (suc (suc (suc (suc (suc z))))) = sum_s (sum_s pz).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> num -> type. sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).
sz/l : ({x : term} size x (suc z) -> size (F x) N) -> size (fn F) (suc N).

ex : size (fn ([y] y)) (suc (suc z)) = sz/l ([y] [h] h).
