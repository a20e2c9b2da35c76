peano : type.
o : peano.
suc : peano -> peano.
three : peano = o.
two : peano = o. dbl : peano -> peano = [y] suc (suc (suc y)).
term : type. lam : (term -> term) -> term.

ap : term -> term -> term.   %% comment
size : term -> peano -> type. size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).
sl : ({x} size x (suc o) -> size (F x) N) -> size (lam F) (suc N).
idt : term = lam ([y] lam ([w] y)).
d : size idt (suc (suc (suc three))) = sl ([y] [h] sl ([w] [g] h)).
ex : size (lam ([y] ap y y)) (suc (suc (suc o))) = sl ([y] [h] size/ap h h).
tree : type. tt : peano -> tree -> tree.
red : tree.
bool : type.
ff : peano -> bool -> bool.
red2 : peano -> bool. mk : bool.
def : tree -> bool = [x] mk.
h : tree -> bool -> bool = [b] [b] red2 (suc (suc o)).
g : peano -> tree -> bool = [a] [a] h red mk.
