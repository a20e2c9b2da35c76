nat : type. zero : nat.
ns : nat -> nat.

def : nat -> nat -> nat = [b] [x] ns (ns zero).
k : nat -> nat = [a] def zero zero.
f : nat -> nat -> nat = [b] [w] ns b.
