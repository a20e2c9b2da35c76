nn : type.
nz : nn.
ns : nn -> nn.
add : nn -> nn = [w] ns w.
dbl : nn -> nn = [x] ns (ns x).   %% comment
vect : nn -> type.   %% comment
vn : vect nz.
vc : nn -> vect N -> vect (ns N).
w : vect nz = vn.
append : {i : nn} {j : nn} {k : nn} vect i -> vect j -> vect k -> type.
cat/n : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
ap : append _ _ _ (vc nz vn) vn (vc nz vn) = ac cat/n.
grow : {m : nn} vect m -> vect (ns m) = [m] [v] vc nz v.
pushed : vect (ns nz) = grow nz vn.
stream : cotype.   %% comment
sc : nn -> stream -> stream.
b : stream = ones.
ones : stream = sc (ns (ns nz)) (sc (ns (ns nz)) st). st : stream = b.
a : stream = st2.
st2 : stream = sc nz (sc (ns nz) a2).
a2 : stream = evens.
evens : stream = sc nz (sc (ns nz) a).

odds : stream = sc (ns (ns nz)) odds.
count : nn -> stream = [m] sc m (count (ns m)).
tl : stream -> stream = [v] sc nz v. loop : stream = tl loop. tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
depth/lam : ({y} depth y (ns nz) -> depth (F y) N) -> depth (abs F) (ns N).
idt : tm = abs ([y] y).
d : depth idt (add (add nz)) = depth/lam ([y] [h] h).
ex : depth (abs ([y] at (abs ([q] q)) y)) (ns (ns (ns (ns nz)))) = depth/lam ([y] [h] depth/ap (depth/lam ([q] [g] g)) h). sz1 : depth (abs ([v] v)) (ns (ns nz)) = depth/lam ([v] [h] h).
