nat : type.
nz : nat. s : nat -> nat.
plus2 : nat -> nat = [w] s (s (s w)). sum : nat -> nat -> nat -> type.
pz : sum nz N N.   %% comment
ps : sum M N P -> sum (s M) N (s P).
der : sum (s nz) (s (s nz)) (plus2 nz) = ps pz.
one+one : sum (s (s nz)) (plus2 nz) (s (s (s (s (s nz))))) = ps (ps pz).

dbl : nat -> nat -> type.
twice/i : sum N1 N1 M -> dbl N1 M.
dd : dbl (s nz) (s (s nz)) = twice/i (ps pz).
list : nat -> type.
nil : list nz.   %% comment
cons : nat -> list N -> list (s N).
pair : list (s (s (s nz))) = cons nz (cons nz (cons (s nz) nil)).
xs : list (s nz) = cons nz nil.
same : list N -> list N -> type.
eqv/r : {n : nat} {w} same w w.
ev : same nil nil = eqv/r _ _.
push : {m : nat} list m -> list (s m) = [m] [v] cons (s (s nz)) v.
pushed : list (s nz) = push nz nil.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
size : term -> nat -> type.   %% comment
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
sz/l : ({y} size y (s nz) -> size (F y) N) -> size (abs F) (s N).
ex_t : term = abs ([y] y).
sz1 : size ex_t (s (s nz)) = sz/l ([y] [k] k).
term1 : term = abs ([v] at (abs ([q] q)) v).
d : size term1 (plus2 (s nz)) = sz/l ([v] [k] size/ap (sz/l ([q] [g] g)) k).
beta : term -> term -> type.
beta/b : beta (at (abs F) E) (F E).
rd : beta (at (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.

