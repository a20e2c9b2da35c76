%% random signature, 15 declarations
nn : type.
nz : nn.
s : nn -> nn.
three : nn = s nz.
c : nn = nz.
c2 : nn = s (s (s nz)).
tm : type.
abs : (tm -> tm) -> tm.   %% comment
ap : tm -> tm -> tm. depth : tm -> nn -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).
sl : ({y} depth y (s nz) -> depth (F y) N) -> depth (abs F) (s N).
sz1 : depth (abs ([y] ap y y)) (s (s (s nz))) = sl ([y] [h] sz/a h h).   %% comment
sz1'2 : depth (abs ([v] ap v v)) (s (s (s nz))) = sl ([v] [h] sz/a h h).
g : nn = nz.
