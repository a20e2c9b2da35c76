peano : type.
o : peano.
s : peano -> peano.
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({y : term} size y (s o) -> size (F y) N) -> size (abs F) (s N).
ex : size (abs ([y] ap y y)) (s (s (s o))) = sz/l ([y] [k] size/ap k k).
idt : term = abs ([v] ap v v).

d : size idt (s (s (s o))) = sz/l ([v] [k] size/ap k k).
idt2 : term = abs ([v] ap (abs ([q] q)) v).
sz1 : size idt2 (s (s (s (s o)))) = sz/l ([v] [k] size/ap (sz/l ([q] [g] g)) k). 