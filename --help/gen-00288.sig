%% random signature, 15 declarations
num : type.
nz : num.
succ : num -> num.
exp : type.
fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> num -> type.   %% comment
sz/a : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (succ N1).   %% comment
sz/l : ({y : exp} depth y (succ nz) -> depth (F y) N) -> depth (fn F) (succ N).
ex : depth (fn ([v] apply v v)) (succ (succ (succ nz))) = sz/l ([v] [h] sz/a h h).
tag : num -> type.
tagged : {x : num} tag x. chk : {y} tag y -> type.   %% comment
hd : chk _ (tagged nz).
free : tag _. 