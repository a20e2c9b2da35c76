%% random signature, 4 declarations
nat : type.
zero : nat.
ns : nat -> nat.
f : nat -> nat = [x] ns (ns x).
