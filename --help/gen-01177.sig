nat : type.

zero : nat.
s : nat -> nat.
dbl : nat -> nat = [y] s (s (s y)).
v : nat -> type.
vn : v zero.
cons : nat -> v N -> v (s N).
w : v (s (s zero)) = cons zero (cons (s (s zero)) vn).
term : type.
lam : (term -> term) -> term.   %% comment
at : term -> term -> term.
sz : term -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/l : ({y : term} sz y (s zero) -> sz (F y) N) -> sz (lam F) (s N).
ex_t : term = lam ([y] at (lam ([q] q)) y).
ex : sz ex_t (s (s (s (s zero)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
ex_t2 : term = lam ([y] lam ([w] y)).
ex2 : sz ex_t2 (s (s (s zero))) = sz/l ([y] [h] sz/l ([w] [g] h)).
lab : nat -> type.
mk : {x} lab x.
chk : {m} lab m -> type.
ok1 : chk _ (mk (s zero)).
