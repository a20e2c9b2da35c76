num : type.
o : num.
s : num -> num. add : num -> num = [a] s a.
f : num -> num = [y] s (s (s y)). term : type.   %% comment
lam : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> num -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sl : ({x : term} depth x (s o) -> depth (F x) N) -> depth (lam F) (s N).
sz1 : depth (lam ([y] lam ([w] y))) (s (s (s o))) = sl ([y] [h] sl ([w] [g] h)).
