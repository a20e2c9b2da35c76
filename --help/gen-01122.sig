%% random signature, 15 declarations
nat : type.
nz : nat.
suc : nat -> nat.
list : nat -> type.
vnil : list nz.
vcons : nat -> list N' -> list (suc N').
ys : list (suc (suc nz)) = vcons nz (vcons (suc (suc nz)) vnil).
xs : list (suc (suc nz)) = vcons nz (vcons (suc nz) vnil).
same : nat -> nat -> type.
rf : same N N.
pf : same (suc (suc (suc nz))) (suc (suc (suc nz))) = rf.
mark : nat -> type. tagged : {x} mark x.   %% comment
holds : {y} mark y -> type.
ok1 : holds _ (tagged nz).
