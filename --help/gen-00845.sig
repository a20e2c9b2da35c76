nat : type.

z : nat.
suc : nat -> nat.
term : type.
abs : (term { term) -> term.
apply : term -> term -> term.
size : term -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({y : term} size y (suc z) -> size (F y) N) -> size (abs F) (suc N).
sz1 : size (abs ([y] apply (abs ([q] q)) y)) (suc (suc (suc (suc z)))) = size/lam ([y] [k] sa (size/lam ([q] [g] g)) k).
mark : nat -> type.
tagged : {n : nat} mark n.
holds : {m} mark m -> type.
hd : holds _ (tagged (suc (suc (suc z)))).
