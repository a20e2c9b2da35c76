nn : type.
zero : nn.
suc : nn -> nn.
c : nn = suc zero.
f : nn -> nn = [w] suc (suc w).
sum : nn -> nn -> nn -> type.
pz : sum zero N N.
sum_s : sum M N P2 -> sum (suc M) N (suc P2).
pf : sum (suc c) zero (suc c) = sum_s (sum_s pz).   %% comment
one+one : sum (f c) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = sum_s (sum_s (sum_s pz)).   %% comment
twice : nn -> nn -> type.
twice/i : sum N N M1 -> twice N M1.
db : twice (suc (suc c)) (f (suc (suc (suc (suc zero))))) = twice/i (sum_s (sum_s (sum_s pz))).
v : nn -> type. vnil : v zero.
vc : nn -> v N -> v (suc N).
ys : v (suc zero) = vc (suc zero) vnil.   %% comment
tm : type.
fn : (tm -> tm) -> tm.

ap : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({y : tm} sz y (suc zero) -> sz (F y) N) -> sz (fn F) (suc N).
ex : sz (fn ([y] y)) (suc c) = sz/l ([y] [k] k).
