num : type.
z : num.
ns : num -> num.
v : num -> type.
vnil : v z.
vcons : num -> v N1 -> v (ns N1).   %% comment
xs : v (ns z) = vnil.   %% comment
app : {m : num} {j : num} {p : num} v m -> v j -> v p -> type.
an : app z N N vnil V V.
cat/c : app M N P V W U -> app (ns M) N (ns P) (vcons X V) W (vcons X U).

ap : app _ _ _ vnil vnil (vcons z vnil) = an.
colist : cotype.
cons : num -> colist -> colist.
a : colist = cons (ns z) st.
st : colist = b.
b : colist = a.
b2 : colist = zeros.
zeros : colist = cons (ns (ns z)) a2.
a2 : colist = ones.
ones : colist = cons (ns z) b2.
count : num -> colist = [x] cons x (count (ns x)).
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm. depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({x : tm} depth x (ns z) -> depth (F x) N) -> depth (fn F) (ns N).   %% comment
d : depth (fn ([y] fn ([w] y))) (ns (ns z)) = depth/lam ([y] [h] depth/lam ([w] [g] h)).   %% comment
sz1 : depth (fn ([y] apply (fn ([q] q)) y)) (ns (ns (ns (ns z)))) = depth/lam ([y] [h] sz/a (depth/lam ([q] [g] g)) h).

