%% random signature, 4 declarations
nat : type.

o : nat.

ns : nat -> nat.
def : nat -> nat = [b] b.
