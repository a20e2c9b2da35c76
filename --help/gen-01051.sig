%% random signature, 11 declarations
nat : type.
nz : nat.   %% comment
s : nat -> nat.
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> nat -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
size/lam : ({x : exp} size x (s nz) -> size (F x) N) -> size (lam F) (s N). ex : size (lam ([v] v)) (s (s nz)) = size/lam ([v] [h] h).
d : size (lam ([v] at (lam ([q] q)) v)) (s (s (s (s nz)))) = size/lam ([v] [h] sz/a (size/lam ([q] [g] g)) h).
