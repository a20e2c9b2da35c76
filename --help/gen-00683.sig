nat : type. zero : nat.
succ : nat -> nat.
eq : nat -> nat -> type.
refl : eq N N. e : eq (succ (succ (succ zero))) (succ (succ (succ zero))) = refl.
q : eq (succ (succ (succ zero))) (succ (succ (succ zero))) = refl. 