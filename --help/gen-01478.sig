nn : type. nz : nn. suc : nn -> nn.

list : nn -> type.
vnil : list nz.
vcons : {n : nn} nn -> list n -> list (suc n).
ys : list (suc (suc (suc nz))) = vcons _ (suc (suc nz)) (vcons _ (suc (suc nz)) (vcons _ (suc nz) vnil)).
w : list (suc (suc nz)) = vcons _ nz (vcons _ (suc (suc nz)) vnil).
same : {m : nn} list m -> list m -> type.
eqv/r : {n : nn} {v} same n v v.
ev : same (suc nz) (vcons _ nz vnil) (vcons nz (suc nz) vnil) = eqv/r _ _.
