nat : type.
zero : nat.
ns : nat -> nat.
two : nat = ns (ns zero).
c : nat = zero.   %% comment
plus2 : nat -> nat = [v] ns (ns v).
f : nat -> nat = [y] ns y.
tag : nat -> type.
tagged : {x} tag x.
holds : {m} tag m -> type. hd : holds _ (tagged (ns zero)).
bool : type.
mk : nat -> bool -> bool.
tt : bool.
g : nat -> bool = [x] tt. 