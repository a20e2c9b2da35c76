peano : type.
z : peano.
succ : peano -> peano.
m : peano = succ (succ (succ (succ z))).
c : peano = succ z.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).
sl : ({x} sz x (succ z) -> sz (F x) N) -> sz (fn F) (succ N).
d : sz (fn ([v] v)) (succ (succ z)) = sl ([v] [h] h).
id : peano -> peano -> type.
refl : {n : peano} id n n. eq1 : id z z = refl z.
e : id (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = refl (succ (succ (succ c))). eq1'2 : id z (succ c) = refl _.
