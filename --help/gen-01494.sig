peano : type.
zero : peano.
succ : peano -> peano.
three : peano = succ (succ (succ zero)).
m : peano = zero.
plus2 : peano -> peano = [y] succ y. list : peano -> type. vn : list zero.
cons : peano -> list N -> list (succ N).
xs : list m = vn. xs2 : list (succ m) = cons m vn.
app : list M1 -> list Nx -> list P1 -> type. app/nil : app vn V V.
app/cons : app V W U -> app (cons X V) W (cons X U).
cat1 : app (cons (succ zero) vn) vn (cons (succ zero) vn) = app/cons app/nil.
over : peano zero.
