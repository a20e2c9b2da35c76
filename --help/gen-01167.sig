%% random signature, 15 declarations
peano : type.
nz : peano.
s : peano -> peano.
two : peano = s (s (s nz)).
one : peano = nz.
dbl : peano -> peano = [b] s (s (s b)).
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.

size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).

size/lam : ({x} size x (s nz) -> size (F x) N) -> size (fn F) (s N).
d : size (fn ([v] v)) (s (s one)) = size/lam ([v] [k] k).
ex : size (fn ([y] y)) (s (s one)) = size/lam ([y] [k] k).
srt : peano -> type -> type.
