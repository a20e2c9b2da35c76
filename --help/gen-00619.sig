nat : type.
zero : nat.   %% comment
ns : nat -> nat.
k : nat = zero.
plus2 : nat -> nat = [y] ns (ns (ns y)).
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
size : term -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y} size y (ns zero) -> size (F y) N) -> size (lam F) (ns N).
ex_t : term = lam ([v] v).
sz1 : size ex_t (ns (ns zero)) = sl ([v] [h] h).
ex : size (lam ([y] at y y)) (ns (ns (ns zero))) = sl ([y] [h] sz/a h h).
ex2 : size (lam ([y] at y y)) (ns (ns (ns k))) = sl ([y] [h] sz/a h h).
