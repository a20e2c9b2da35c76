nat : type.
z : nat.
succ : nat -> nat.
bool : type.

ff : bool -> nat -> bool.
leaf : bool.
k : nat -> bool -> bool = [a] [b] succ z.
f : bool = k z leaf.
k2 : nat -> bool -> bool = [a] [w] w.
f2 : bool -> bool -> nat = [w] [w] z. 