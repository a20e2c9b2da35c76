nat : type.
zero : nat.
suc : nat -> nat.
k : nat = zero.
k2 : nat = suc (suc zero).   %% comment
c : nat = suc (suc (suc (suc zero))).
add : nat -> nat = [v] suc (suc (suc v)).
term : type.
fn : (term -> term) -> term.

ap : term -> term -> term.
sz : term -> nat -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({y : term} sz y (suc zero) -> sz (F y) N) -> sz (fn F) (suc N).   %% comment
term1 : term = fn ([y] fn ([w] y)).

ex : sz term1 (suc (suc (suc zero))) = sl ([y] [h] sl ([w] [g] h)).
d : sz (fn ([y] fn ([w] y))) (add zero) = sl ([y] [h] sl ([w] [g] h)).
d2 : sz (fn ([y] y)) (suc (suc k)) = sl ([y] [h] h). red : term -> term -> type.
red/b : red (ap (fn F) E) (F E).
b1 : red (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = red/b.
tag : nat -> type.
mk : {n : nat} tag n.
chk : {m} tag m -> type.
used : chk (suc (suc zero)) (mk (suc k)).
