%% random signature, 9 declarations
nat : type.   %% comment
o : nat.
s : nat -> nat.   %% comment
bool : type.
red : nat -> bool.
mk : bool -> nat -> bool.
f : nat -> nat -> nat = [w] [b] o.
g : bool -> nat -> bool = [y] [b] y.
f2 : nat = o.
