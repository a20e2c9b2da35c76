nn : type.
o : nn.
succ : nn -> nn. stream : cotype.
scons : nn -> stream -> stream.
evens : stream = st.
st : stream = scons o evens.
iter : nn -> stream = [m] scons m (iter (succ m)). tm : type.
lam : (tm -> tm) -> tm.
apply : tm -> tm -> tm. depth : tm -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).

sz/l : ({y} depth y (succ o) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([v] apply (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h).
sz1 : depth (lam ([v] apply v v)) (succ (succ (succ o))) = sz/l ([v] [h] sz/a h h).
same : nn -> nn -> type.
refl : same N N.
e : same (succ o) (succ o) = refl.
e2 : same (succ (succ o)) (succ (succ o)) = refl.
