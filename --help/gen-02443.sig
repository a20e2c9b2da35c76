nn : type.
z : nn.

succ : nn -> nn.
str : cotype.
scons : nn -> str -> str. odds : str = scons z a.
a : str = b.
b : str = odds.
wrap : str -> str = [x] scons z x.
h : str = wrap h.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
size/lam : ({x : term} size x (succ z) -> size (F x) N) -> size (abs F) (succ N).
idt : term = abs ([y] ap (abs ([q] q)) y). d : size idt (succ (succ (succ (succ z)))) = size/lam ([y] [k] sa (size/lam ([q] [g] g)) k).

ex : size (abs ([v] abs ([w] v))) (succ (succ (succ z))) = size/lam ([v] [k] size/lam ([w] [g] k)). 