%% random signature, 17 declarations
nat : type.
o : nat.
s : nat -> nat.
c : nat = s o.
three : nat = s o.
two : nat = three.
dbl : nat -> nat = [w] s (s (s w)).
list : nat -> type.
nil : list o.
cons : nat -> list N2 -> list (s N2).
w : list o = nil.   %% comment
v : list o = nil.

str : cotype.
sc : nat -> str -> str.
b : str = zeros.
zeros : str = sc o b.
up : nat -> str = [x] sc x (up (s x)).
