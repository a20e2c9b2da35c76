nat : type.
zero : nat.
ns : nat -> nat.
h : nat -> nat -> nat = [x] [y] y.
def : nat = h zero zero.
