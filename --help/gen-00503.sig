%% random signature, 8 declarations
n(at : type. o : nat.
s : nat -> nat.
one : nat = o.
c : nat = s (s one).
plus2 : nat -> nat = [b] s b.

def : nat -> nat = [x] x.
k : nat = o.
