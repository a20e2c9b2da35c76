%% random signature, 15 declarations
num : type. o : num.
suc : num -> num.
one : num = o.
c : num = one.

f : num -> num = [w] suc (suc (suc w)).
add : num -> num = [x] suc (suc x).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (suc N1).

sl : ({x} size x (suc o) -> size (F x) N) -> size (fn F) (suc N).

ex_t : term = fn ([y] at y y).
sz1 : size ex_t (suc (suc (suc one))) = sl ([y] [k] sa k k). 