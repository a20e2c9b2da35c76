nat : type.
o : nat. succ : nat -> nat.
two : nat = o.
c : nat = two.
m : nat = succ o.
same : nat -> nat -> type.
same/refl : {n : nat} same n n. q : same (succ (succ (succ (succ o)))) (succ (succ (succ m))) = same/refl _.
eq1 : same m (succ o) = same/refl _. same : nat -> nat -> type.
e : same (succ (succ o)) (succ (succ o)) = same/refl _.
