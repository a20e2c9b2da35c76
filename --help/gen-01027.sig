nat : type.
o : nat.
s : nat -> nat.
two : nat = s (s o).
one : nat = s (s (s (s o))).
inc : nat -> nat = [b] s (s (s b)).
eq : nat -> nat -> type.
refl : {m : nat} eq m m.   %% comment
q : eq (s o) o = refl _.
