%% random signature, 14 declarations
nn : type.   %% comment
zero : nn.
s : nn -> nn.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({y : exp} size y (s zero) -> size (F y) N) -> size (abs F) (s N).
d : size (abs ([y] y)) (s (s zero)) = sl ([y] [h] h).   %% comment
idt : exp = abs ([v] apply v v).
d2 : size idt (s (s (s zero))) = sl ([v] [h] sz/a h h).
ex_t : exp = abs ([y] apply (abs ([q] q)) y).
ex : size ex_t (s (s (s (s zero)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
