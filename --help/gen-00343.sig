nat : type.
zero : nat.
s : nat -> nat.
k : nat = zero.
one : nat = s zero.
two : nat = zero.
add : nat -> nat = [a] s a.
stream : cotype. sc : nat -> stream -> stream.
odds : stream = sc (s (s zero)) (sc zero a).
a : stream = sc (s zero) odds.   %% comment
from : nat -> stream = [m] sc m (from (s m)).
from0 : stream = from k.
wrap : stream -> stream = [y] sc zero y.
h : stream = wrap h.
lab : nat -> type.
lbl : {x} lab x.   %% comment
use : {y} lab y -> type.
used : use _ (lbl zero).
