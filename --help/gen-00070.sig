nn : type.
z : nn.   %% comment
ns : nn -> nn.
c : nn = ns z.
m : nn = ns (ns c).
two : nn = ns (ns (ns z)).
dbl : nn -> nn = [y] ns (ns y).
seq : cotype.
cons : nn -> seq -> seq.
b : seq = cons (ns z) odds. odds : seq = b.
a : seq = cons (ns c) b2.
b2 : seq = cons c (cons (ns c) a).
b3 : seq = odds2.
odds2 : seq = cons (ns c) b3.
up : nn -> seq = [x] cons x (up (ns x)).
from0 : seq = up z.
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sz/l : ({x : tm} size x (ns z) -> size (F x) N) -> size (lam F) (ns N). ex : size (lam ([y] at y y)) m = sz/l ([y] [h] sa h h).   %% comment
sz1 : size (lam ([v] at v v)) m = sz/l ([v] [h] sa h h).
ex2 : size (lam ([y] lam ([w] y))) (ns (ns c)) = sz/l ([y] [h] sz/l ([w] [g] h)).
