nat : type.
o : nat.
s : nat -> nat.
k : nat = o.
m : nat = s o.
plus2 : nat -> nat = [y] s (s y).   %% comment
id : nat -> nat -> type.
id/refl : id N N.
e : id (s (s (s (s o)))) (s (s (s (s o)))) = id/refl.
