%% random signature, 20 declarations
nat : type.
zero : nat. succ : nat -> nat. m : nat = succ zero.
f : nat -> nat = [a] succ a.
plus : nat -> nat -> nat -> type.
plus_z : plus zero Nx Nx.
plus_s : plus M N P -> plus (succ M) N (succ P).
pf : plus m (succ (succ zero)) (f (succ m)) = plus_s plus_z.
d : plus zero (succ (succ m)) (succ (succ (succ zero))) = plus_s plus_z.
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp. depth : exp -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
sz/l : ({y} depth y (succ zero) -> depth (F y) N) -> depth (fn F) (succ N).
ex : depth (fn ([y] at y y)) (succ (succ (succ m))) = sz/l ([y] [h] sz/a h h).
d2 : depth (fn ([y] at (fn ([q] q)) y)) (succ (succ (succ (succ zero)))) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
impl : nat -> type.
impl2 : impl N = impl2.
