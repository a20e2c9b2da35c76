%% random signature, 16 declarations
nn : type. nz : nn.
ns : nn -> nn.
plus : nn -> nn -> nn -> type.
plus/z : {y : nn} plus nz y y. ps : {m : nn} {n : nn} {p : nn} plus m n p -> plus (ns m) n (ns p).
sum : plus (ns (ns nz)) (ns (ns nz)) (ns (ns (ns (ns nz)))) = ps _ _ _ (ps _ _ _ (plus/z (ns (ns nz)))).
one+one : plus (ns (ns (ns nz))) (ns (ns nz)) (ns (ns (ns (ns (ns nz))))) = ps _ _ _ (ps (ns nz) (ns (ns nz)) (ns (ns (ns nz))) (ps _ _ _ (plus/z _))) nz.
pf : plus (ns (ns nz)) (ns (ns (ns nz))) (ns (ns (ns (ns (ns nz))))) = ps _ _ _ (ps _ _ _ (plus/z _)).
tm : type. fn : (tm -> tm) -> tm. at : tm -> tm -> tm. depth : tm -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({x : tm} depth x (ns nz) -> depth (F x) N) -> depth (fn F) (ns N).
ex : depth (fn ([v] fn ([w] v))) (ns (ns (ns nz))) = sl ([v] [k] sl ([w] [g] k)).
