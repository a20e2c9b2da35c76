%% random signature, 17 declarations
nat : type.
o : nat.
suc : nat -> nat.
three : nat = o.
c : nat = suc o.
one : nat = three.

plus2 : nat -> nat = [a] suc a.
exp : type.
lam : (exp -> exp) -> exp.   %% comment
at : exp -> exp -> exp.
size : exp -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).

sz/l : ({y : exp} size y (suc o) -> size (F y) N) -> size (lam F) (suc N).
idt : exp = lam ([v] lam ([w] v)).
d : size idt (suc (suc (suc o))) = sz/l ([v] [h] sz/l ([w] [g] h)).
d2 : size (lam ([y] lam ([w] y))) (plus2 (suc (suc (suc o)))) = sz/l ([y] [h] sz/l ([w] [g] h)).
ex : size (lam ([v] at (lam ([q] q)) v)) (plus2 (suc (suc (suc one)))) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h).
