%% random signature, 6 declarations
nat : type.
z : nat.
suc : nat -> nat.
def : nat -> nat = [x] suc z.
f : nat = def z.
h : nat = suc (def z).
