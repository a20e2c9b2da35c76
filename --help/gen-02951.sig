nat : type.
zero : nat.
s : nat -> nat.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sl : ({x : exp} sz x (s zero) -> sz (F x) N) -> sz (abs F) (s N).
idt : exp = abs ([y] at (abs ([q] q)) y). sz1 : sz idt (s (s (s (s zero)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).

sz1'2 : sz (abs ([v] v)) (s (s zero)) = sl ([v] [h] h).
tree : type.
ff : tree -> nat -> tree.
red : nat -> nat -> tree.
color : type.
node : color -> tree -> color.
leaf : tree -> tree -> color.
def : nat = s (s zero).
