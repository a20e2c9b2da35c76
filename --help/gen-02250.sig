%% random signature, 12 declarations
nat : type.
o : nat.
s : nat -> nat.

two : nat = s (s (s (s o))).

k : nat = o.
list : nat -> type.
vn : list o.
cons : nat -> list N -> list (s N).
xs : list k = vn.
pair : list (s o) = cons (s o) vn.
pad : {n : nat} list n -> list (s n) = [n] [v] cons (s (s k)) v.
pushed : list (s o) = pad o vn.
