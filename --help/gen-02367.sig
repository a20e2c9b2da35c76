num : type.

z : num.
succ : num -> num.
three : num = z.
two : num = succ (succ (succ three)).
c : num = three. dbl : num -> num = [y] succ (succ y).
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.

sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/l : ({y} sz y (succ z) -> sz (F y) N) -> sz (lam F) (succ N).
d : sz (lam ([v] lam ([w] v))) (succ (succ (succ z))) = sz/l ([v] [h] sz/l ([w] [g] h)).
