%% random signature, 24 declarations
num : type.
z : num.
suc : num -> num.
colist : cotype.
sc : num -> colist -> colist.
st : colist = zeros.
zeros : colist = sc z b.
b : colist = a.
a : colist = sc (suc z) (sc z st).
tm : type. fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> num -> type.

sz/a : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({y : tm} size y (suc z) -> size (F y) N) -> size (fn F) (suc N).
term1 : tm = fn ([v] apply v v).
d : size term1 (suc (suc (suc z))) = size/lam ([v] [k] sz/a k k).
d2 : size (fn ([y] fn ([w] y))) (suc (suc (suc z))) = size/lam ([y] [k] size/lam ([w] [g] k)).
sz1 : size (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc z)))) = size/lam ([v] [k] sz/a (size/lam ([q] [g] g)) k).
eq : num -> num -> type.
refl : eq N N.
e : eq z z = refl.
q : eq (suc (suc (suc z))) (suc (suc (suc z))) = refl.
pf : eq (suc z) (suc z) = refl. 