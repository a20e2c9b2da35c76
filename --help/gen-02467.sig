peano : type.

nz : peano.
succ : peano -> peano.
add : peano -> peano = [v] succ v.
f : peano -> peano = [b] succ (succ b).
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp. depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sz/l : ({y : exp} depth y (succ nz) -> depth (F y) N) -> depth (fn F) (succ N).
d : depth (fn ([v] ap (fn ([q] q)) v)) (succ (succ (succ (succ nz)))) = sz/l ([v] [h] depth/ap (sz/l ([q] [g] g)) h). tag : peano -> type. mk : {x : peano} tag x.
chk : {m} tag m -> type.
used : chk _ (mk (f nz)).

hx : tag _.
bool : type.
red : bool -> peano -> bool.
node : bool -> bool -> bool.
unit : type.
mk2 : unit. mk3 : bool -> unit -> unit. k : bool -> peano = [a] nz.

