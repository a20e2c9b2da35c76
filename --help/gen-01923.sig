%% random signature, 24 declarations
num : type.
nz : num.
s : num -> num. colist : cotype. sc : num -> colist -> colist.
zeros : colist = zeros2.
zeros2 : colist = sc nz (sc nz a). a : colist = evens.
evens : colist = sc nz zeros.
b : colist = odds. odds : colist = sc (s (s nz)) (sc nz a2).
a2 : colist = b.
a3 : colist = ones.
ones : colist = sc (s nz) odds2. odds2 : colist = a3.
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).
sz/l : ({y} size y (s nz) -> size (F y) N) -> size (lam F) (s N).
ex_t : tm = lam ([y] at (lam ([q] q)) y).
d : size ex_t (s (s (s (s (s nz))))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
d2 : size (lam ([v] at (lam ([q] q)) v)) (s (s (s (s nz)))) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h).
