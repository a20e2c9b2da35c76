nat : type.
o : nat.
succ : nat -> nat.
add : nat -> nat = [b] succ (succ (succ b)).
inc : nat -> nat = [v] succ v.
stream : cotype.
cons : nat -> stream -> stream.
zeros : stream = b.
b : stream = cons (succ o) zeros.
evens : stream = cons (succ (succ o)) evens.
from : nat -> stream = [x] cons x (from (succ x)). from0 : stream = from o.
