nat : type.
o : nat.

s : nat -> nat.
def : nat -> nat -> nat = [b] [w] b.
f : nat -> nat -> nat = [a] [b] s o o.
h : nat = f o o.
g : nat -> nat -> nat = [y] [a] o.
