nat : type.

o : nat.
s : nat -> nat.
one : nat = s (s (s o)).
k : nat = s o. m : nat = o.
plus2 : nat -> nat = [v] s v.
str : cotype.

cons : nat -> str -> str.
evens : str = cons (s (s o)) ones.
ones : str = cons (s (s o)) evens.
zeros : str = cons m (cons (plus2 k) zeros).

zeros2 : str = cons (s k) evens2.   %% comment
evens2 : str = zeros2.

from : nat -> str = [n] cons n (from (s n)).
from0 : str = from one.   %% comment
inf : nat = s inf.
