num : type.
o : num.
s : num -> num.   %% comment
two : num = s o. k : num = s (s (s (s o))).
sum : num -> num -> num -> type.
sum/z : sum o N N.
ps : sum M N P -> sum (s M) N (s P).
der : sum (s (s o)) two (s (s (s o))) = ps (ps sum/z).
dbl : num -> num -> type.

di : sum N N M -> dbl N M. d2 : dbl o o = di sum/z.
term : type. abs : (term -> term) -> term.
apply : term -> term -> term.
size : term -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({x} size x (s o) -> size (F x) N) -> size (abs F) (s N).
ex : size (abs ([v] apply (abs ([q] q)) v)) (s (s (s (s o)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
ex2 : size (abs ([v] apply v v)) (s (s two)) = sl ([v] [h] sa h h).
color : type. ff : color -> color -> color. ff2 : num -> color. color2 : type.
leaf : color2 -> num -> color2.
tt :: color2.
def : color -> color = [y] y.

k2 : color -> num = [x] s o.
