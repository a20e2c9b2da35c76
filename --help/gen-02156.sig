nat : type.
o : nat. succ : nat -> nat.
two : nat = succ o. two2 : nat = succ (succ (succ o)).
c : nat = succ (succ (succ o)).
dbl : nat -> nat = [a] succ (succ (succ a)).
plus2 : nat -> nat = [v] succ (succ v).
same : nat -> nat -> type.
rf : same N N. q : same two two = rf.
is : nat -> type.
pp : is o.
pd : is o = pp.
