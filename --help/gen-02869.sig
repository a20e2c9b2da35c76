%% random signature, 29 declarations
nn : type.
nz : nn.
suc : nn -> nn.
add : nn -> nn -> nn -> type.
pz : add nz N N.
ps : add M N P -> add (suc M) N (suc P). one+one : add nz nz nz = pz.   %% comment
sum : add (suc (suc nz)) (suc nz) (suc (suc (suc nz))) = ps (ps pz).
list : nn -> type.
nil : list nz.
vcons : nn -> list N -> list (suc N). w : list (suc (suc (suc nz))) = vcons (suc (suc nz)) (vcons nz (vcons nz nil)).
ys : list (suc (suc nz)) = vcons (suc nz) nil. cat : {m : nn} {j : nn} {k : nn} list m -> list j -> list k -> type. cat/n : cat nz N N nil V V.
cat/c : cat M N P V W U -> cat (suc M) N (suc P) (vcons X V) W (vcons X U).
ap : cat _ _ _ (vcons (suc (suc nz)) (vcons (suc nz) nil)) nil (vcons (suc (suc nz)) (vcons (suc nz) nil)) = cat/c (cat/c cat/n).
push : {m : nn} list m -> list (suc m) = [m] [v] vcons nz v.
p1 : list (suc nz) = push nz nil. tm : type.
lam : (tm -> tm) -> tm.   %% comment
apply : tm -> tm -> tm.   %% comment
depth : tm -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
depth/lam : ({x} depth x (suc nz) -> depth (F x) N) -> depth (lam F) (suc N).
sz1 : depth (lam ([v] apply (lam ([q] q)) v)) (suc (suc (suc (suc nz)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h).
idt : tm = lam ([y] y).
sz1'2 : depth idt (suc nz) = depth/lam ([y] [h] h).
sz1'3 : depth (lam ([v] apply (lam ([q] q)) v)) (suc (suc (suc (suc nz)))) = depth/lam ([v] [h] depth/ap (depth/lam ([q] [g] g)) h). 