nat : type.
zero : nat.
succ : nat -> nat.
exp : type.   %% comment
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> nat -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sl : ({y} sz y (succ zero) -> sz (F y) N) -> sz (lam F) (succ N).
sz1 : sz (lam ([v] lam ([w] v))) (succ (succ (succ zero))) = sl ([v] [h] sl ([w] [g] h)).
ex : sz (lam ([y] lam ([w] y))) (succ (succ (succ zero))) = sl ([y] [h] sl ([w] [g] h)). lab : nat -> type.
lbl : {n : nat} lab n.
chk : {m} lab m -> type. ok1 : chk _ (lbl (succ zero)).
f : nat = succ zero.   %% comment
k : nat = succ f.
f2 : nat -> nat -> nat = [w] [b] w.
