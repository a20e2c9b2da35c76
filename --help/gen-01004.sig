nat : type. zero : nat.
suc : nat -> nat.
c : nat = zero.
plus2 : nat -> nat = [b] suc b.
dbl : nat -> nat = [v] suc (suc v).
list : nat -> type.
nil : list zero. vcons : nat -> list N -> list (suc N).
ys : list zero = nil.
append : list M -> list N -> list P' -> type.
cat/n : append nil V V.
ac : append V W U -> append (vcons X V) W (vcons X U).
apd : append (vcons (suc zero) nil) nil (vcons (suc zero) nil) = ac cat/n.
exp : type. fn : (exp -> exp) -> exp.

ap : exp -> exp -> exp.
size : exp -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (suc N1).

sl : ({x : exp} size x (suc zero) -> size (F x) N) -> size (fn F) (suc N).
d : size (fn ([y] ap (fn ([q] q)) y)) (plus2 (dbl (suc c))) = sl ([y] [k] size/ap (sl ([q] [g] g)) k).
ex : size (fn ([v] ap v v)) (dbl (suc zero)) = sl ([v] [k] size/ap k k).
sz1 : size (fn ([y] fn ([w] y))) (suc (suc (suc zero))) = sl ([y] [k] sl ([w] [g] k)).
red : exp -> exp -> type.
beta/b : red (ap (fn F) E) (F E).
rd : red (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
