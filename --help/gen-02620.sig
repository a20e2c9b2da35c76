nn : type.
nz : nn.

suc : nn -> nn. tm : type.
abs : (tm -> tm) -> tm. at : tm -> tm -> tm. depth : tm -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sl : ({y : tm} depth y (suc nz) -> depth (F y) N) -> depth (abs F) (suc N).
d : depth (abs ([y] at y y)) (suc (suc (suc nz))) = sl ([y] [k] sz/a k k).   %% comment
d2 : depth (abs ([v] at v v)) (suc (suc (suc nz))) = sl ([v] [k] sz/a k k).
idt : tm = abs ([y] abs ([w] y)).
sz1 : depth idt (suc (suc nz)) = sl ([y] [k] sl ([w] [g] k)).
