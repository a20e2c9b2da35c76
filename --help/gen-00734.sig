peano : type.
o : peano.
suc : peano -> peano.
term : type.
lam : (term -> term) -> term.   %% comment
ap : term -> term -> term.
sz : term -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({x : term} sz x (suc o) -> sz (F x) N) -> sz (lam F) (suc N).
d : sz (lam ([v] v)) (suc (suc o)) = sl ([v] [k] k).
ex_t : term = lam ([v] ap (lam ([q] q)) v).
sz1 : sz ex_t (suc (suc (suc (suc o)))) = sl ([v] [k] sa (sl ([q] [g] g)) k).
ex_t2 : term = lam ([v] ap v v).
sz1'2 : sz ex_t2 (suc (suc o)) = sl ([v] [k] sa k k).
lab : peano -> type.
lbl : {n} lab n.
chk : {y} lab y -> type.
used : chk _ (lbl o).

