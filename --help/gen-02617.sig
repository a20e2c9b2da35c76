%% random signature, 18 declarations
peano : type.
nz : peano.
ns : peano -> peano. one : peano = ns (ns (ns (ns nz))).
k : peano = one.
plus2 : peano -> peano = [a] ns (ns a).
tm : type.
fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).   %% comment
sz/l : ({y : tm} depth y (ns nz) -> depth (F y) N) -> depth (fn F) (ns N).
d : depth (fn ([v] apply v v)) (ns (ns (ns nz))) = sz/l ([v] [h] sa h h).
d2 : depth (fn ([y] apply y y)) (ns (ns (ns nz))) = sz/l ([y] [h] sa h h).
mark : peano -> type. lbl : {n : peano} mark n.
holds : {y} mark y -> type.
used : holds _ (lbl (ns nz)).
