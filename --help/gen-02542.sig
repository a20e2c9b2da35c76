nat : type. z : nat.
ns : nat -> nat. plus : nat -> nat -> nat -> type.
pz : {n : nat} plus z n n.
plus_s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (ns m) n (ns p).
d : plus (ns (ns z)) (ns (ns (ns z))) (ns (ns (ns (ns (ns z))))) = plus_s _ _ _ (plus_s _ _ _ (pz (ns (ns (ns z))))).
d2 : plus z z z = pz z.
dbl : nat -> nat -> type. twice/i : plus N N M -> dbl N M.
dd : dbl (ns z) (ns (ns z)) = twice/i (plus_s _ _ _ (pz _)).
mark : nat -> type.
mk : {x : nat} mark x.
holds : {m} mark m -> type.
hd : holds _ (mk (ns (ns z))).
