nat : type.
z : nat.
suc : nat -> nat.
m : nat = z.
bool : type.
leaf : unknownname.
ff : bool -> bool.
node : nat -> bool.
bool2 : type.
mk : bool2 -> bool -> bool2.

node2 : bool2 -> bool2 -> bool2.
node3 : bool2.
f : bool2 -> bool2 = [b] node2 (mk (node2 node3 (node2 node3 b)) leaf) (mk (mk b (ff leaf)) leaf).
f2 : nat -> bool = [w] w.
f3 : bool = node (suc (suc (suc z))).
k : bool2 -> nat -> bool2 = [y] [x] mk node3 (node x).
