%% random signature, 7 declarations
nat : type.
z : nat.
s : nat -> nat.
id : nat -> nat -> type.
id/refl : {m : nat} id m m.
e : id (s (s (s (s z)))) (s (s (s (s z)))) = id/refl _.
k : nat -> nat -> nat = [x] [x] s ((s (s x)) z.
