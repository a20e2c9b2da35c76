num : type. o : num.
ns : num -> num.
c : num = ns (ns o).
one : num = ns (ns (ns o)).
one2 : num = ns c.
term : type.
abs : (term -> unknownname) -> term.
at : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
size/lam : ({x : term} size x (ns o) -> size (F x) N) -> size (abs F) (ns N).
idt : term = abs ([y] y).
sz1 : size idt c = size/lam ([y] [h] h).
d : size (abs ([y] y)) (ns (ns o)) = size/lam ([y] [h] h).
eq : num -> num -> type.
eq/refl : eq N N.
e : eq (ns o) (ns o) = eq/refl.

p : num -> type.
pc : p o.
pd : p (ns o) = pc.   %% comment
