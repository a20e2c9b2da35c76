nat : type.
z : nat. suc : nat -> nat.

def : nat = suc (suc (suc z)).
h : nat = def.
