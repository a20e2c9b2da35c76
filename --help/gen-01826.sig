num : type.
o : num.
suc : num -> num.

colist : cotype.
sc : num -> colist -> colist.
zeros : colist = sc o (sc (suc (suc o)) odds).   %% comment
odds : colist = sc o zeros.
b : colist = zeros2.   %% comment
zeros2 : colist = sc (suc (suc o)) b.
zeros3 : colist = a.
a : colist = sc o zeros3.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({x} size x (suc o) -> size (F x) N) -> size (fn F) (suc N).
d : size (fn ([v] fn ([w] v))) (suc (suc (suc o))) = size/lam ([v] [k] size/lam ([w] [g] k)).
ex : size (fn ([v] apply v v)) (suc (suc (suc o))) = size/lam ([v] [k] sa k k).
d2 : size (fn ([y] fn ([w] y))) (suc (suc o)) = size/lam ([y] [k] size/lam ([w] [g] k)).
