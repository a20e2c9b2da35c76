num : type.
z : num.
s : num -> num. plus2 : num -> num = [b] s (s b).
add : num -> num -> num -> type.
add_z : add z N N.
ps : add M' N P2 -> add (s M') N (s P2).
d : add (s (s z)) (s z) (s (s (s z))) = ps (ps add_z).
dbl : num -> num -> type.
twice/i : add N' N' M -> dbl N' M.
dd : dbl (s (s (s z))) (plus2 (plus2 (plus2 z))) = twice/i (ps (ps (ps add_z))).
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({y : term} size y (s z) -> size (F y) N) -> size (abs F) (s N).
sz1 : size (abs ([v] apply (abs ([q] q)) v)) (plus2 (s (s z))) = sl ([v] [h] size/ap (sl ([q] [g] g)) h).
sz1'2 : size (abs ([y] abs ([w] y))) (s (s (s z))) = sl ([y] [h] sl ([w] [g] h)).
sz1'3 : size (abs ([v] apply v v)) (s (s (s z))) = sl ([v] [h] size/ap h h).
eq : num -> num -> type.
eq/refl : eq N N.
e : eq (plus2 (s (s z))) (s (s (s (s z)))) = eq/refl. eq1 : eq (s (s (s (s z)))) (s (s (s (s z)))) = eq/refl. pf : eq (s z) (s z) = eq/refl.

is : num -> type.
pp : is (s z).
isd : is (s z) = pp.
