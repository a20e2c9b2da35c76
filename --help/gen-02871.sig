nn : type.
zero : nn.
ns : nn -> nn. term : type.
lam : (term -> term) -> term.
apply : term -> term -> term. size : term -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1). sl : ({x} size x (ns zero) -> size (F x) N) -> size (lam F) (ns N).
ex_t : term = lam ([v] v).
ex : size ex_t (ns (ns zero)) = sl ([v] [k] k).
ex2 : size (lam ([v] lam ([w] v))) (ns (ns (ns zero))) = sl ([v] [k] sl ([w] [g] k)).   %% comment
same : nn -> nn -> type. same/refl : same N N.
e : same (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = same/refl.
e2 : same (ns (ns (ns zero))) (ns (ns (ns zero))) = same/refl.
mark : nn -> type.
tagged : {n} mark n.

use : {m} mark m -> type.
use : {m} mark m -> type.
ok1 : use _ (tagged (ns zero)).

