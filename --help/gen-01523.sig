%% random signature, 24 declarations
nat : type.
z : nat.
suc : nat -> nat.
pl : nat -> nat -> nat -> type.
pl/z : {y : nat} pl z y y. pl_s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (suc m) n (suc p).
sum : pl (suc (suc z)) (suc (suc (suc z))) (suc (suc (suc (suc (suc z))))) = pl_s _ _ _ (pl_s _ _ _ (pl/z _)).
str : cotype.   %% comment
sc : nat -> str -> str.
zeros : str = sc (suc (suc z)) odds.
odds : str = sc (suc (suc z)) zeros.   %% comment
a : str = zeros2.
zeros2 : str = sc (suc (suc z)) a. odds2 : str = sc z b.
b : str = sc z b2.
b2 : str = odds3.   %% comment
odds3 : str = sc (suc (suc z)) (sc (suc (suc z)) odds2).
iter : nat -> str = [m] sc m (iter (suc m)).
wrap : str -> str = [x] sc z x.
hh : str = wrap hh.

mark : nat -> type.
lbl : {x : nat} mark x.
use : {y} mark y -> type.
used : use _ (lbl (suc (suc z))). 