peano : type.
z : peano.
suc : peano -> peano. c : peano = suc z.
k : peano = suc (suc (suc z)).
str : cotype.
sc : peano -> str -> str.
odds : str = sc c odds.
odds2 : str = sc (suc (suc z)) (sc (suc z) a).

a : str = sc (suc (suc z)) odds2.

odds3 : str = evens.
evens : str = ones.
ones : str = sc c (sc c st).
st : str = odds3.
wrap : str -> str = [v] sc z v.
loop : str = wrap loop. exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.   %% comment
sz : exp -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sl : ({x : exp} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([y] apply (fn ([q] q)) y)) (suc (suc (suc c))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).

d : sz (fn ([y] fn ([w] y))) (suc (suc c)) = sl ([y] [h] sl ([w] [g] h)).
sz1'2 : sz (fn ([y] fn ([w] y))) (suc (suc (suc z))) = sl ([y] [h] sl ([w] [g] h)).
whnf : exp -> exp -> type.   %% comment
whnf/b : whnf (apply (fn F) E) (F E).
b1 : whnf (apply (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = whnf/b.
