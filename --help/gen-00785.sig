nat : type.

z : nat.
s : nat -> nat.
three : nat = s (s (s (s z))).
plus2 : nat -> nat = [b] s b.
str : cotype.
sc : nat -> str -> str.
ones : str = sc (s z) ones.
st : str = sc z (sc (s z) st).
b : str = ones2.
ones2 : str = sc z (sc z b2).
b2 : str = sc z zeros.
zeros : str = b.
from : nat -> str = [x] sc x (from (s x)).
lab : nat -> type.
mk : {n} lab n.
holds : {m} lab m -> type.
used : holds _ (mk (plus2 (s (s z)))). hx : lab _.
