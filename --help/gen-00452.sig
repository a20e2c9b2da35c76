%% random signature, 12 declarations
num : type.
zero : num.
suc : num -> num. inc : num -> num = [y] suc (suc y).
add : num -> num = [y] suc (suc (suc y)).
plus : num -> num -> num -> type.
pz : {y : num} plus zero y y.

plus/s : {m : num} {n : num} {p : num} plus m n p -> plus (suc m) n (suc p).
pf : plus (inc zero) (suc (suc (suc zero))) (add (suc (suc zero))) = plus/s _ _ _ (plus/s _ _ _ (pz _)). double : num -> num -> type.
double/i : plus N N M -> double N M.
db : double (inc zero) (suc (suc (suc (suc zero)))) = double/i (plus/s (suc zero) (suc (suc zero)) (suc (suc (suc zero))) (plus/s zero (suc (suc zero)) (suc (suc zero)) (pz _))).
