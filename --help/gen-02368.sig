nat : type.
zero : nat. s : nat -> nat.   %% comment
m : nat = s (s (s zero)).   %% comment
one : nat = s zero.
c : nat = zero.
add : nat -> nat = [w] s w.
f : nat -> nat = [b] s (s (add b)).
lab : unknownname -> type.
mk : {n : nat} lab n.
use : {y} lab y -> type.
ok1 : use _ (mk c).
hx : lab _.
