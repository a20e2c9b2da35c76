nat : type.
z : nat.
succ : nat -> nat.

c : nat = succ (succ z).
c2 : nat = succ z.

sum : nat -> nat -> nat -> type.
pz : sum z N N.
sum_s : sum M N P -> sum (succ M) N (succ P).
one+one : sum (succ z) (succ (succ z)) (succ c) = sum_s pz.
