nat : type.
o : nat.
succ : nat -> nat.
term : type. abs : (term -> term) -> term.
at : term -> term -> term.
size : term -> nat -> type. sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({y} size y (succ o) -> size (F y) N) -> size (abs F) (succ N). d : size (abs ([y] at (abs ([q] q)) y)) (succ (succ (succ (succ (succ o))))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
ex : size (abs ([y] y)) (succ (succ o)) = sz/l ([y] [h] h). id : nat -> nat -> type.
refl : id N N.
q : id o (succ (succ o)) = refl.
