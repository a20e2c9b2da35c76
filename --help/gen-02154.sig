nat : type. nz : nat.
ns : nat -> nat.

three : nat = ns nz.
m : nat = ns nz.
three2 : nat = ns m.
add : nat -> nat = [b] ns b.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nat -> type. size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sz/l : ({y} size y (ns nz) -> size (F y) N) -> size (abs F) (ns N). d : size (abs ([y] abs ([w] y))) (ns (ns three2)) = sz/l ([y] [h] sz/l ([w] [g] h)).
ex : size (abs ([y] abs ([w] y))) (add three2) = sz/l ([y] [h] sz/l ([w] [g] h)).
k : nat -> nat = [x] x.
f : nat = nz.
g : nat -> nat -> nat = [x] [x] f.
