num : type.
zero : num.
s : num -> num.
m : num = s (s zero).
k : num = zero.
m2 : num = k.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
size : term -> num -> type. size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).   %% comment
size/lam : ({x} size x (s zero) -> size (F x) N) -> size (abs F) (s N).
ex : size (abs ([y] abs ([w] y))) (s (s (s zero))) = size/lam ([y] [h] size/lam ([w] [g] h)).
ex2 : size (abs ([v] v)) (s (s zero)) = size/lam ([v] [h] h).
term1 : term = abs ([y] apply (abs ([q] q)) y).
ex3 : size term1 (s (s (s (s zero)))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h).
lab : num -> type.
lbl : {n} lab n. holds : {y} lab y -> type.
ok1 : holds _ (lbl zero).
