nn : type.
zero : nn.
s : nn -> nn.
inc : nn -> nn = [x] s (s (s x)).
f : nn -> nn = [x] s (s x).

term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.   %% comment
size : term -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({y} size y (s zero) -> size (F y) N) -> size (fn F) (s N). sz1 : size (fn ([y] ap y y)) (s (s (s zero))) = sl ([y] [h] size/ap h h).
d : size (fn ([v] fn ([w] v))) (s (s (s zero))) = sl ([v] [h] sl ([w] [g] h)). beta : term -> term -> type.
rb : beta (ap (fn F) E) (F E).
r1 : beta (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = rb.
eq : nn -> nn -> type.
eq/refl : {m : nn} eq m m.
pf : eq zero zero = eq/refl _.
color : type.
leaf : color. g : nn -> color -> color = [b] [w] zero.
h : color -> color = [y] g zero y.
f2 : nn -> color = [x] h leaf.   %% comment
