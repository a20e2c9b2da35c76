%% random signature, 14 declarations
nat : type.
z : nat.
s : nat -> nat.
k : nat = s z.
three : nat = s (s (s z)).
dbl : nat -> nat = [b] s (s b).
add : nat -> nat -> nat -> type. pz : {y : nat} add z y y.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (s m) n (s p). d : add z three (s (s k)) = pz _.
sum : add (s (s (s z))) (s (s k)) (s (s (s (s (s (s z)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
dbl2 : nat -> nat -> type.
dbl2/i : add N N Mx -> dbl2 N Mx.
d2 : dbl2 (s (s (s z))) (dbl (s (s (s k)))) = dbl2/i (ps (s (s z)) (s (s (s z))) (s (s (s (s (s z))))) (ps (s z) (s (s (s z))) (s (s (s (s z)))) (ps _ _ _ (pz (s (s (s z))))))).
