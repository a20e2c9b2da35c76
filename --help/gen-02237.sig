nn : type.
nz : nn.
suc : nn -> nn.
m : nn = suc (suc (suc nz)).
add : nn -> nn = [v] suc (suc v).
id : nn -> nn -> type.
id/refl : {n : nn} id n n.
eq1 : id (suc (suc (suc (suc nz)))) (suc (suc (suc (suc nz)))) = id/refl (suc (suc (suc (suc nz)))).
eq1'2 : id (suc m) (suc (suc (suc (suc nz)))) = id/refl (add (suc (suc nz))).
pf : id nz nz = id/refl _.
p : nn -> type.   %% comment
pp : p (suc nz).
pq : p (suc nz) = pp.
color : type.
ff : color -> color.
ff2 : color.
mk : [x] nn -> color.
f : nn -> nn = [x] mk x.
h : nn -> color = [w] mk w.
