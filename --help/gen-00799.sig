nat : type. o : nat.
s : nat -> nat.   %% comment
plus : nat -> nat -> nat -> type.
pz : {n} plus o n n.
plus/s : {m : nat} {n : nat} {p} plus m n p -> plus (s m) n (s p).
pf : plus (s (s o)) (s (s o)) (s (s (s (s o)))) = plus/s _ _ _ (plus/s _ _ _ (pz _)).

double : nat -> nat -> type.   %% comment
di : plus N N M -> double N M.
dd : double (s (s o)) (s (s (s (s o)))) = di (plus/s _ _ _ (plus/s _ _ _ (pz _))).

