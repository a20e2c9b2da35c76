nat : type.
z : nat.
succ : nat -> nat.
one : nat = succ z.
plus2 : nat -> nat = [a] succ (succ (succ a)).
same : nat -> nat -> type.
refl : {n : nat} same n n.
q : same z z = refl z. same : nat -> nat -> type.
eq1 : same (succ one) (succ (succ z)) = refl _.
p : nat -> type. pc : p one.
pd : p (succ z) = pc.   %% comment
