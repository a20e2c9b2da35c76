nat : type.
o : nat. succ : nat -> nat.
dbl : nat -> nat = [y] succ (succ (succ y)).
mark : nat -> type.

lbl : {n : nat} mark n.
chk : {y} mark y -> type.
used : chk _ (lbl (succ o)).
hx : mark _.
