nat : type.
zero : nat.
suc : nat -> nat.
one : nat = suc (suc (suc zero)).
m : nat = zero.
dbl : nat -> nat = [v] suc (suc v).
color : type.
mk : color -> color.

red : nat -> color.
tt : nat -> color.   %% comment
h : color -> nat -> color = [x] [y] zero.
vd : nat -> type.
impl2 : vd N = impl2.
