nat : type.   %% comment
o : nat. succ : nat -> nat.
same : nat -> nat -> type.
rf : same N N.
e : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = rf.
e2 : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = rf.
pf : same (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = rf.
tag : nat -> type.   %% comment
lbl : {x} tag x.

use : {m} tag m -> type.
used : use _ (lbl (succ o)).
