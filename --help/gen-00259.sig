%% random signature, 16 declarations
peano : type.
zero : peano.
suc : peano -> peano.
c : peano = suc zero.

c2 : peano = suc (suc (suc (suc zero))).
f : peano -> peano = [a] suc a.

f2 : peano -> peano = [y] suc (suc y).
term : type.
lam : (term -> term) -> term. ap : term -> term -> term.
size : term -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1). size/lam : ({x : term} size x (suc zero) -> size (F x) N) -> size (lam F) (suc N). sz1 : size (lam ([v] v)) (suc c) = size/lam ([v] [k] k).
d : size (lam ([y] lam ([w] y))) (suc (suc (suc zero))) = size/lam ([y] [k] size/lam ([w] [g] k)).
sz1'2 : size (lam ([y] y)) (suc (suc zero)) = size/lam ([y] [k] k). 