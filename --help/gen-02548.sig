nat : type.
z : nat.
succ : nat -> nat.
k : nat = succ (succ z). sum : nat -> nat -> nat -> type.
sum/z : sum z N N.
ps : sum M N P -> sum (succ M) N (succ P).
sum2 : sum (succ z) (succ k) (succ (succ (succ (succ z)))) = ps sum/z.
id : nat -> nat -> type.
refl : {n : nat} id n n. q : id (succ z) (succ z) = refl _.
pf : id (succ (succ z)) (succ (succ z)) = refl k.

pf2 : id z z = refl z.
