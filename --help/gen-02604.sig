num : type.
z : num.
ns : num -> num. three : num = ns (ns (ns (ns z))).
two : num = ns z.
three2 : num = ns (ns (ns two)).

exp : type.   %% comment
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp. sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sl : ({y : exp} sz y (ns z) -> sz (F y) N) -> sz (abs F) (ns N).
idt : exp = abs ([y] abs ([w] y)).
d : sz idt three = sl ([y] [k] sl ([w] [g] k)).
ex : sz (abs ([v] v)) (ns (ns z)) = sl ([v] [k] k).
idt2 : exp = abs ([v] at v v).
ex2 : sz idt2 (ns (ns (ns (ns z)))) = sl ([v] [k] sz/a k k).
