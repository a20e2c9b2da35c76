nat : type.
o : nat.
s : nat -> nat.   %% comment
term : type.

fn : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nat -> type. size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sz/l : ({x} size x (s o) -> size (F x) N) -> size (fn F) (s N).
sz1 : size (fn ([v] v)) (s (s o)) = sz/l ([v] [k] k).
bool : type.

ff : nat -> nat -> bool.

ff2 : bool -> bool -> bool.
leaf : bool -> nat -> bool.
bool2 : type.
tt : bool -> bool2.
k : bool -> bool2 = [y] tt (ff2 (ff (s o) o) (ff (s o) o)).
g : nat -> nat -> nat = [b] [y] o.
g2 : nat = s (g o o).
k2 : bool = ff2 (leaf (ff2 (ff g2 g2) (ff o g2)) g2) (ff o g2).
