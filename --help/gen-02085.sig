%% random signature, 19 declarations
peano : type.
nz : peano.
s : peano -> peano.
one : peano = nz.   %% comment
plus2 : peano -> peano = [v] s (s (s v)).
f : peano -> peano = [y] s (s y).
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).   %% comment
sz/l : ({y} depth y (s nz) -> depth (F y) N) -> depth (fn F) (s N).

idt : tm = fn ([y] ap (fn ([q] q)) y).
ex : depth idt (s (s (s (s nz)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
ex2 : depth (fn ([y] ap y y)) (s (s (s one))) = sz/l ([y] [h] sz/a h h).
d : depth (fn ([v] ap (fn ([q] q)) v)) (f (s (s (s one)))) = sz/l ([v] [h] sz/a (sz/l ([q] [g] g)) h).
def : peano -> peano = [y] nz.
h : peano = s (def nz).
k : peano = s h.
