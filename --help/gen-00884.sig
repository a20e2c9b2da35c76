%% random signature, 17 declarations
nn : type.
z : nn.
s : nn -> nn.
str : cotype.   %% comment
scons : nn -> str -> str.
a : str = scons (s (s z)) st.
st : str = a.
st2 : str = evens.
evens : str = scons (s z) st2. tm : type.

lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm. size : tm -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sz/l : ({x : tm} size x (s z) -> size (F x) N) -> size (lam F) (s N).

ex : size (lam ([y] ap (lam ([q] q)) y)) (s (s (s (s z)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
ex2 : size (lam ([y] y)) (s (s z)) = sz/l ([y] [h] h).
