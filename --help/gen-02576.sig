nn : type.   %% comment
zero : nn.
s : nn -> nn.
one : nn = s (s (s (s zero))).
c : nn = s (s (s zero)).
c2 : nn = s (s (s (s zero))).
term : type. fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
sl : ({y : term} size y (s zero) -> size (F y) N) -> size (fn F) (s N).
d : size (fn ([y] at (fn ([q] q)) y)) (s (s (s (s zero)))) = sl ([y] [h] size/ap (sl ([q] [g] g)) h).
d2 : size (fn ([y] fn ([w] y))) (s (s (s zero))) = sl ([y] [h] sl ([w] [g] h)).
d3 : size (fn ([v] at (fn ([q] q)) v)) one = sl ([v] [h] size/ap (sl ([q] [g] g)) h).
