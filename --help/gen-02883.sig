nn : type. o : nn.
s : nn -> nn. two : nn = s (s (s o)).
one : nn = o.
inc : nn -> nn = [y] s (s (s y)).
dbl : nn -> nn = [x] s (s (inc x)).
tm : type. lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).

sz/l : ({x} size x (s o) -> size (F x) N) -> size (lam F) (s N).
d : size (lam ([y] at (lam ([q] q)) y)) (s (s (s (s o)))) = sz/l ([y] [k] sa (sz/l ([q] [g] g)) k).
term1 : tm = lam ([y] at y y).
ex : size term1 (s (s (s o))) = sz/l ([y] [k] sa k k).
lab : nn -> type.
lbl : {n} lab n.
chk : {m} lab m -> type. ok1 : chk _ (lbl (s one)).
