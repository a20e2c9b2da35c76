%% random signature, 14 declarations
num : type.

zero : num.
suc : num -> num.
one : num = suc (suc (suc (suc zero))). term : type.
lam : (term -> term) -> term.
ap : term -> term -> term. size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({y : term} size y (suc zero) -> size (F y) N) -> size (lam F) (suc N).
ex_t : term = lam ([v] ap (lam ([q] q)) v).
sz1 : size ex_t (suc (suc (suc (suc zero)))) = sl ([v] [k] size/ap (sl ([q] [g] g)) k). ex : size (lam ([v] lam ([w] v))) (suc (suc (suc zero))) = sl ([v] [k] sl ([w] [g] k)).

d : size (lam ([y] ap (lam ([q] q)) y)) (suc (suc (suc (suc zero)))) = sl ([y] [k] size/ap (sl ([q] [g] g)) k).
