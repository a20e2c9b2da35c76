nn : type.
nz : nn.
s : nn -> nn.
k : nn = s (s nz).   %% comment
m : nn = s (s nz).
eq : nn -> nn -> type.
eq/refl : {n : nn} eq n n.
pf : eq (s (s (s (s nz)))) (s (s (s (s nz)))) = eq/refl (s (s m)).
eq1 : eq nz nz = eq/refl _.
p : nn -> type.
isc : p nz. isd : p nz = isc.
