nat : type.
z : nat.
s : nat -> nat.
two : nat = s (s (s z)).
three : nat = s (s z).
inc : nat -> nat = [v] s v.   %% comment
eq : nat -> nat -> type.
eq/refl : eq N N.
e : eq two (s three) = eq/refl.
