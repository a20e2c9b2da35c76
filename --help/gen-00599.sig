nat : type.
o : nat.
s : nat -> nat.   %% comment
dbl : nat -> nat = [b] s (s (s b)).
add : nat -> nat = [y] s (s y).
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({y} sz y (s o) -> sz (F y) N) -> sz (abs F) (s N).
ex_t : exp = abs ([y] apply y y).
sz1 : sz ex_t (s (s (s o))) = sl ([y] [k] sa k k).
sz1'2 : sz (abs ([y] abs ([w] y))) (dbl o) = sl ([y] [k] sl ([w] [g] k)).
