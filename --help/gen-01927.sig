num : type.
nz : num.
succ : num -> num.
m : num = succ nz.

one : num = succ (succ (succ nz)).   %% comment
plus : num -> num -> num -> type.
plus/z : {y : num} plus nz y y.
ps : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p). der : plus (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = ps _ _ _ (ps _ _ _ (plus/z _)).
vec : num -> type.
vnil : vec nz.
cons : num -> vec Nx -> vec (succ Nx). pair : vec one = cons nz (cons (succ (succ nz)) (cons nz vnil)).
ys : vec (succ m) = cons (succ (succ nz)) vnil.
eqv : {n : num} vec n -> vec n -> type. eqv/r : {n : num} {w} eqv n w w.
ev : eqv _ (cons (succ m) vnil) (cons (succ m) vnil) = eqv/r _ _.
pad : {n : num} vec n -> vec (succ n) = [n] [w] cons (succ nz) w.   %% comment
gv : vec (succ (succ m)) = pad (succ (succ nz)) (cons (succ nz) (cons m vnil)).

tm : type.
lam : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
depth : tm -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).   %% comment
depth/lam : ({y} depth y (succ nz) -> depth (F y) N) -> depth (lam F) (succ N).
ex : depth (lam ([y] ap y y)) (succ (succ (succ nz))) = depth/lam ([y] [k] sz/a k k).
