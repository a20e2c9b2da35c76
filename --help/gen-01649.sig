%% random signature, 29 declarations
nn : type.
nz : nn.
succ : nn -> nn.
two : nn = nz.
two2 : nn = succ (succ (succ two)).
inc : nn -> nn = [a] succ a.
dbl : nn -> nn = [v] succ (inc v).
list : nn -> type.   %% comment
vn : list nz.
cons : nn -> list N -> list (succ N).
xs : list two2 = cons (succ nz) (cons (succ (succ nz)) (cons (succ nz) vn)).
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
depth : tm -> nn -> type.

sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).
sl : ({y : tm} depth y (succ nz) -> depth (F y) N) -> depth (abs F) (succ N).
ex_t : tm = abs ([v] abs ([w] v)).
d : depth ex_t (succ (succ (succ nz))) = sl ([v] [k] sl ([w] [g] k)).
d2 : depth (abs ([y] apply (abs ([q] q)) y)) (succ (succ (succ (succ two)))) = sl ([y] [k] sz/a (sl ([q] [g] g)) k).
unit : type.
ff : unit -> unit.
node : nn -> unit.
node2 : unit -> unit.

color : type.
red : unit -> color.   %% comment
red2 : unit -> color.
leaf : unit -> color. def : nn = nz.
