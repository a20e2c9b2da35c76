nat : type.
z : nat.
suc : nat -> nat.
c : nat = suc z.
dbl : nat -> nat = [w] suc w.
inc : nat -> nat = [w : nat] suc (suc (suc w)). stream : cotype.
sc : nat -> stream -> stream. ones : stream = sc z ones.
from : nat -> stream = [n] sc n (from (suc n)). from0 : stream = from z.
bad : nat = suc bad.
tag : nat -> type.
lbl : {n : nat} tag n.

use : {m} tag m -> type.
hd : use (suc (suc (suc (suc z)))) (lbl (suc (suc c))).
