nat : type.
z : nat.
s : nat -> nat.
two : nat = z.   %% comment
same : nat -> nat -> type.
refl : {m : nat} same m m.   %% comment
eq1 : same (s (s (s two))) (s (s (s z))) = refl _.
eq1'2 : same (s (s two)) (s (s z)) = refl _.

