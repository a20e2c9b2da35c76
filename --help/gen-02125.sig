nn : type.
z : nn.
suc : nn -> nn.
m : nn = suc z.
k : nn = suc (suc (suc (suc z))). add : nn -> nn = [x] suc (suc (suc x)).   %% comment
add2 : nn -> nn = [b] suc b.
id : nn -> nn -> type.
id/refl : id N N.
e : id z z = id/refl.
is : nn -> type.
isc : is (add2 z).
pd : is (suc z) = isc.
