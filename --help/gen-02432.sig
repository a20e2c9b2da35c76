peano : type.
o : peano.
suc : peano -> peano.
three : peano = suc (suc o).
plus2 : peano -> peano = [w] suc w.
f : peano -> peano = [v] suc v.

exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> peano -> type. sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).   %% comment
sl : ({x} size x (suc o) -> size (F x) N) -> size (abs F) (suc N).
ex : size (abs ([v] apply (abs ([q] q)) v)) (suc (suc three)) = sl ([v] [h] sz/a (sl ([q] [g] g)) h).
d : size (abs ([y] apply (abs ([q] q)) y)) (suc (suc (suc (suc o)))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
over : peano o.
