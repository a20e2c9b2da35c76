nat : type.
z : nat.
succ : nat -> nat.   %% comment
three : nat = succ (succ (succ (succ z))).
add : nat -> nat = [y] succ (succ (succ y)).
add2 : nat -> nat = [a] succ (succ (add a)).
f : nat -> nat = [w] w.
k : nat -> nat = [w] f w.
h : nat -> nat = [x] f x.
