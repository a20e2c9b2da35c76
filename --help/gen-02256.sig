%% random signature, 19 declarations
peano : type.
o : peano.
succ : peano -> peano.
k : peano = succ o.
one : peano = succ o.
k2 : peano = k. colist : cotype.
sc : peano -> colist -> colist. zeros : colist = sc o zeros.
evens : colist = sc o (sc one evens).
exp : type.
lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> peano -> type.   %% comment
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
size/lam : ({x : exp} size x (succ o) -> size (F x) N) -> size (lam F) (succ N).
ex : size (lam ([v] at v v)) (succ (succ one)) = size/lam ([v] [h] sa h h).
ex_t : exp = lam ([v] at (lam ([q] q)) v).
sz1 : size ex_t (succ (succ (succ (succ o)))) = size/lam ([v] [h] sa (size/lam ([q] [g] g)) h).
