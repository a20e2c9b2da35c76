nn : type.

nz : nn. succ : nn -> nn.

sum : nn -> nn -> nn -> type. pz : unknownname nz N2 N2.
sum/s : sum M N P -> sum (succ M) N (succ P).
sum2 : sum (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = sum/s (sum/s pz).
pf : sum (succ (succ nz)) (succ (succ (succ nz))) (succ (succ (succ (succ (succ nz))))) = sum/s (sum/s pz).
tm : type.

abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.

depth : tm -> nn -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sz/l : ({y} depth y (succ nz) -> depth (F y) N) -> depth (abs F) (succ N).
term1 : tm = abs ([y] y).
sz1 : depth term1 (succ (succ nz)) = sz/l ([y] [h] h).
term1'2 : tm = abs ([y] abs ([w] y)).

ex : depth term1'2 (succ (succ (succ nz))) = sz/l ([y] [h] sz/l ([w] [g] h)).
unit : type.
node : unit -> nn -> unit.
red : unit -> nn -> unit.
leaf : nn -> unit -> unit.

k : nn = nz.
h : unit -> nn -> unit = [x] [b] x.

