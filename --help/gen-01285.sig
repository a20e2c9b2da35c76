%% random signature, 21 declarations
peano : type.
o : peano.
ns : peano -> peano.   %% comment
m : peano = ns (ns (ns (ns o))).
plus : peano -> peano -> peano -> type.
plus_z : plus o N N.
ps : plus M N P -> plus (ns M) N (ns P).
pf : plus (ns (ns o)) (ns (ns (ns o))) (ns (ns (ns (ns (ns o))))) = ps (ps plus_z).
pf2 : plus (ns (ns (ns o))) o (ns (ns (ns o))) = ps (ps (ps plus_z)).
double : peano -> peano -> type.
twice/i : plus N N M -> double N M.
dd : double o (ns o) = twice/i plus_z.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.   %% comment
depth : tm -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
depth/lam : ({y} depth y (ns o) -> depth (F y) N) -> depth (abs F) (ns N).
ex_t : tm = abs ([y] abs ([w] y)).
sz1 : depth ex_t (ns (ns (ns o))) = depth/lam ([y] [h] depth/lam ([w] [g] h)). sz1'2 : depth (abs ([y] y)) (ns (ns o)) = depth/lam ([y] [h] h).
