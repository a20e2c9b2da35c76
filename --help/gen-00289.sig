nn : type. nz : nn.
suc : nn -> nn.
k : nn = suc (suc (suc (suc nz))).
one : nn = suc (suc (suc nz)).
two : nn = nz.
plus2 : nn -> nn = [v] suc v. inc : nn -> nn = [x] suc x.
add : nn -> nn -> nn -> type.
add_z : add nz Nx Nx.
add_s : add M N P -> add (suc M) N (suc P).
one+one : add one (plus2 (suc (suc nz))) (inc (suc (suc (suc (suc (suc two)))))) = add_s (add_s (add_s add_z)).
seq : cotype.
cons : nn -> seq -> seq.
b : seq = st.
st : seq = cons (suc (suc two)) b.
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1). depth/lam : ({y : tm} depth y (suc nz) -> depth (F y) N) -> depth (fn F) (suc N).
d : depth (fn ([y] fn ([w] y))) (plus2 (suc (suc nz))) = depth/lam ([y] [h] depth/lam ([w] [g] h)).
ex : depth (fn ([y] at y y)) (suc (suc (suc nz))) = depth/lam ([y] [h] sz/a h h).
