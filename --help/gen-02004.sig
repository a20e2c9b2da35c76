nat : type.
z : nat.

s : nat -> nat.
pl : nat -> nat -> nat -> type.
pz : {y : nat} pl z y y.
pl/s : {m : nat} {n : nat} {p} pl m n p -> pl (s m) n (s p). one+one : pl (s (s z)) z (s (s z)) = pl/s _ _ _ (pl/s _ _ _ (pz _)) z. der : pl (s z) (s (s (s z))) (s (s (s (s z)))) = pl/s _ _ _ (pz _).
d : pl (s z) z (s z) = pl/s z z z (pz _).
double : nat -> nat -> type. double/i : pl N N M -> double N M.
db : double (s (s z)) (s (s (s (s z)))) = double/i (pl/s _ _ _ (pl/s z (s (s z)) (s (s z)) (pz _))).
kk : nat -> type -> type.
