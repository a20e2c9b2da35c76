%% random signature, 7 declarations
nat : type.
o : nat.
succ : nat -> nat. id : nat -> nat -> type. refl : id N N.

pf : id (succ o) (succ o) = refl.
h : nat -> nat = [b] o.
