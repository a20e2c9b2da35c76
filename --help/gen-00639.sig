%% random signature, 17 declarations
nat : type.

o : nat.
s : nat -> nat. three : nat = s (s (s o)). one : nat = s (s (s o)).
two : nat = s o.
dbl : nat -> nat = [b] s b.
plus : nat -> nat -> nat -> type.
plus/z : {n : nat} plus o n n.

plus/s : {m : nat} {n : nat} {p} plus m n p -> plus (s m) n (s p). one+one : plus (dbl (dbl o)) (s (s o)) (s one) = plus/s _ _ _ (plus/s _ _ _ (plus/z _)). d : plus (s (s o)) two three = plus/s _ _ _ (plus/s _ _ _ (plus/z _)).
mark : nat -> type.
tagged : {n} mark n.
holds : {m} mark m -> type.
used : holds _ (tagged (s (s o))).
over : nat o.
