num : type.
nz : num.
s : num -> num. c : num = s (s (s nz)). three : num = s (s nz).

two : num = c. v : num -> type.
vn : v nz.
vc : {m} num -> v m -> v (s m).
ys : v nz = vn.
v2 : v (s nz) = vc nz (s nz) vn.
append : v M2 -> v N -> v P -> type.
an : append vn V V.
cat/c : append V W U -> append (vc _ X V) W (vc _ X U).
ap : append vn vn vn = an. term : type.
lam : (term -> term) -> term.   %% comment
ap2 : term -> term -> term.
size : term -> num -> type.   %% comment
size/ap : size E1 N1 -> size E2 N2 -> size (ap2 E1 E2) (s N1).   %% comment
size/lam : ({x : term} size x (s nz) -> size (F x) N) -> size (lam F) (s N).
term1 : term = lam ([y] ap2 y y).
ex : size term1 two = size/lam ([y] [k] size/ap k k). sz1 : size (lam ([y] lam ([w] y))) (s (s (s nz))) = size/lam ([y] [k] size/lam ([w] [g] k)).
tag : num -> type.
lbl : {x : num} tag x.
use : {y} tag y -> type.
ok1 : use _ (lbl (s nz)).
unsolved : tag _.
