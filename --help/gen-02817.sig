%% random signature, 21 declarations
nn : type.
o : nn.
ns : nn -> nn.
two : nn = ns (ns (ns o)).
plus2 : nn -> nn = [y] ns y. f : nn -> nn = [a] ns (ns (ns a)).
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1). size/lam : ({x : tm} size x (ns o) -> size (F x) N) -> size (abs F) (ns N).
idt : tm = abs ([v] abs ([w] v)).
ex : size idt two = size/lam ([v] [k] size/lam ([w] [g] k)).
idt2 : tm = abs ([y] abs ([w] y)).
ex2 : size idt2 (ns two) = size/lam ([y] [k] size/lam ([w] [g] k)).
d : size (abs ([v] at (abs ([q] q)) v)) (f (ns o)) = size/lam ([v] [k] sz/a (size/lam ([q] [g] g)) k).
mark : nn -> type.
mk : {x : nn} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (mk two).
