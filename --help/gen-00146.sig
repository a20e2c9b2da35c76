num : type.
o : num.
succ : num -> num.
vect : num -> type. vn : vect o.
cons : num -> vect N -> vect (succ N).
w : vect (succ o) = cons o vn.
w2 : vect o = vn. str : cotype.
cons2 : num -> str -> str.
a : str = cons2 (succ o) evens.
evens : str = cons2 (succ (succ o)) a.
zeros : str = cons2 (succ (succ o)) b. b : str = cons2 o (cons2 (succ o) odds).
odds : str = cons2 (succ (succ o)) (cons2 (succ (succ o)) b2).
b2 : str = cons2 (succ (succ o)) (cons2 o zeros).
odds2 : str = b3.
b3 : str = odds2.
from : num -> str = [n] cons2 n (from (succ n)).
from0 : str = from o.
exp : type.
lam : (exp -> exp) -> exp.

ap : exp -> exp -> exp.

sz : exp -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).   %% comment
sz/l : ({x : exp} sz x (succ o) -> sz (F x) N) -> sz (lam F) (succ N).
ex : sz (lam ([v] lam ([w] v))) (succ (succ (succ (succ o)))) = sz/l ([v] [k] sz/l ([w] [g] k)).
