nat : type.
o : nat.
succ : nat -> nat.
m : nat = succ (succ (succ o)).
dbl : nat -> nat = [b] succ b.
plus2 : nat -> nat = [b] succ (succ (dbl b)).
eq : nat -> nat -> type.
rf : eq N N.
pf : eq m (succ (succ (succ o))) = rf.
q : eq (succ m) (succ m) = rf.
is : nat -> type.   %% comment
pc : is (succ (succ (succ o))).
pq : is m = pc.
