nn : type. nz : nn.
suc : nn -> nn.   %% comment
same : nn -> nn -> type.
same/refl : {n : nn} same n n.
pf : same nz nz = same/refl _.
e : same (suc (suc nz)) (suc (suc nz)) = same/refl _.
