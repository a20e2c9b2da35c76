num : type.

z : num.
s : num -> num.
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
depth : term -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (s N1).
sz/l : ({y : term} depth y (s z) -> depth (F y) N) -> depth (lam F) (s N).
sz1 : depth (lam ([v] at v v)) (s (s z)) = sz/l ([v] [h] sa h h).
ex_t : term = lam ([y] lam ([w] y)).
d : depth ex_t (s (s (s z))) = sz/l ([y : num] [h] sz/l ([w] [g] h)).
d2 : depth (lam ([y] at (lam ([q] q)) y)) (s (s (s (s z)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
