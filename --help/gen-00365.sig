nn : type.
z : nn.
suc : nn -> nn.
vect : nn -> type.
vn : vect z.
vc : {m : nn} nn -> vect m -> vect (suc m).
ys : vect (suc z) = vc _ (suc z) vn.
