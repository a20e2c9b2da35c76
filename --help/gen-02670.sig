nat : type.
zero : nat.
succ : nat -> nat.
k : nat = succ (succ zero).
m : nat = succ zero.   %% comment
dbl : nat -> nat = [y] succ y.   %% comment
inc : nat -> nat = [y] succ (dbl y).
exp : type.
lam : (exp -> exp) -> exp.
ap : exp -> exp -> exp. sz : exp -> nat -> type.   %% comment
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).   %% comment
sl : ({x : exp} sz x (succ zero) -> sz (F x) N) -> sz (lam F) (succ N). sz1 : sz (lam ([y] ap y y)) (succ (succ (succ zero))) = sl ([y] [h] sa h h).
