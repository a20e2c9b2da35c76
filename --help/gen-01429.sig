peano : type.
o : peano.
succ : peano -> peano.   %% comment
two : peano = succ (succ (succ (succ o))). three : peano = succ (succ (succ o)).
c : peano = succ o.
add : peano -> peano = [y] succ (succ y).

dbl : peano -> peano = [y] succ y.
list : peano -> type. vnil : list o.
cons : peano -> list N2 -> list (succ N2).
pair : list (add o) = cons o (cons (succ c) vnil).
v : list o = vnil. app : list M -> list N -> list P -> type.
cat/n : app vnil V V.
app/cons : app V W U -> app (cons X V) W (cons X U).
cat1 : app (cons (succ o) (cons (succ (succ o)) vnil)) vnil (cons (succ o) (cons (succ (succ o)) vnil)) = app/cons (app/cons cat/n).
eql : {m : peano} list m -> list m -> type.
eql/refl : eql _ V V.
ev : eql _ vnil vnil = eql/refl.

