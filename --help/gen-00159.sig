nat : type.
zero : nat. succ : nat -> nat.
id : nat -> nat -> type.
refl : id N N. eq1 : id (succ (succ zero)) (succ (succ zero)) = refl.
vd : nat -> type.
wd : vd N = wd.
