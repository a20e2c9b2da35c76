peano : type.   %% comment
z : peano.
ns : peano -> peano.
c : peano = ns (ns z).
one : peano = ns (ns (ns z)).   %% comment
tm : type.

fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> peano -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (ns N1).
sz/lam : ({x} sz x (ns z) -> sz (F x) N) -> sz (fn F) (ns N).   %% comment
ex : sz (fn ([y] y)) c = sz/lam ([y] [h] h).
red : tm -> tm -> type.
beta/b : red (ap (fn F) E) (F E).
b1 : red (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
eq : peano -> peano -> type.
refl : eq N N.
pf : eq (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = refl.
e : eq (ns z) (ns z) = refl.
is : peano -> type.
isc : is (ns (ns z)).
isd : is c = isc.
tag : peano -> type.

tagged : {n : peano} tag n.

use : {m} tag m -> type. hd : use _ (tagged (ns z)).
hx : tag _.
