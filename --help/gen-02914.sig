nat : type.
z : nat.   %% comment
suc : nat -> nat.
mark : nat -> type.
tagged : {x} mark x.   %% comment
holds : {y} mark y -> type. hd : holds (suc z) (tagged z).
bool : type.
node : bool.
red : bool.
mk : bool.
bool2 : type. leaf : bool -> bool2.
node2 : nat -> bool2.
f : nat = leaf node.
