num : type.
nz : num.
suc : num -> num.
vect : num -> type.
vn : vect nz.

vc : {m : num} num -> vect m -> vect (suc m).
pair : vect (suc nz) = vc _ nz vn.
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
depth : term -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sl : ({y : term} depth y (suc nz) -> depth (F y) N) -> depth (lam F) (suc N).
sz1 : depth (lam ([v] at (lam ([q] q)) v)) (suc (suc (suc (suc nz)))) = sl ([v] [h] depth/ap (sl ([q] [g] g)) h). ex : depth (lam ([v] at v v)) (suc (suc (suc nz))) = sl ([v] [h] depth/ap h h).
ex2 : depth (lam ([v] at v v)) (suc (suc (suc nz))) = sl ([v] [h] depth/ap h h). 