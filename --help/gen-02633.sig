nat : type.
zero : nat. succ : nat -> nat.
one : nat = succ zero.
m : nat = zero.
three : nat = succ m.
add : nat -> nat = [v] succ v.

f : nat -> nat = [a] succ a.
pl : nat -> nat -> nat -> type. pl/z : pl zero N N.
pl/s : pl M N P -> pl (succ M) N (succ P).
sum : pl (succ (succ (succ zero))) (succ (succ zero)) (succ (succ (succ (succ (succ m))))) = pl/s (pl/s (pl/s pl/z)).
d : pl (succ (succ (succ zero))) m (succ (succ three)) = pl/s (pl/s (pl/s pl/z)).
one+one : pl zero (add zero) (add zero) = pl/z.

dbl : nat -> nat -> type.
twice/i : pl Nx Nx M -> dbl Nx M.
d2 : dbl (succ (succ one)) (succ (succ (succ (succ (succ (succ zero)))))) = twice/i (pl/s (pl/s (pl/s pl/z))). term : type.
lam : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nat -> type. size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sz/l : ({x : term} size x (succ zero) -> size (F x) N) -> size (lam F) (succ N).

ex : size (lam ([v] lam ([w] v))) (f (succ (succ zero))) = sz/l ([v] [k] sz/l ([w] [g] k)).
