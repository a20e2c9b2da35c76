num : type.
o : num.
suc : num -> num.
colist : cotype. sc : num -> colist -> colist.
b : colist = sc o ones.
ones : colist = a.

a : colist = b.
evens : colist = sc (suc (suc o)) a2.
a2 : colist = evens. a3 : colist = sc o (sc (suc (suc o)) zeros).
zeros : colist = a3. exp : type.
abs : (exp -> exp) -> exp.   %% comment
apply : exp -> exp -> exp. sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sl : ({x : exp} sz x (suc o) -> sz (F x) N) -> sz (abs F) (suc N).
d : sz (abs ([y] abs ([w] y))) (suc (suc (suc o))) = sl ([y] [k] sl ([w] [g] k)). d2 : sz (abs ([y] y)) (suc (suc o)) = sl ([y] [k] k).
