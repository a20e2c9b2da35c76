nn : type.
z : nn.
suc : nn -> nn.
m : nn = suc (suc z).
dbl : nn -> nn = [a] suc (suc (suc a)).
f : nn -> nn = [y] suc (suc (suc y)).
tm : type.
abs : (tm -> tm) -> tm.   %% comment
ap : tm -> tm -> tm.
depth : tm -> nn -> type.

sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sl : ({x : tm} depth x (suc z) -> depth (F x) N) -> depth (abs F) (suc N).
sz1 : depth (abs ([y] y)) m = sl ([y] [k] k).
ex : depth (abs ([y] abs ([w] y))) (suc (suc (suc z))) = sl ([y] [k] sl ([w] [g] k)).
lab : nn -> type.   %% comment
mk : {x} lab x.
use : {y} lab y -> type.
ok1 : use _ (mk z).   %% comment
unit : type.
mk2 : unit -> unit -> unit.
node : unit -> unit.
h : unit -> nn -> unit = [x] [a] node (mk2 (node x) (mk2 (mk2 x x) x)).
f2 : nn -> nn = [x] x.   %% comment
f3 : nn -> unit -> nn = [x] [w] f2 x. over : nn z.
