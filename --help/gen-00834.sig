nat : type.
zero : nat.
ns : nat -> nat.
str : cotype.
cons : nat -> str -> str.
ones : str = cons (ns zero) ones.
from : nat -> str = [m] cons m (from (ns m)).

