nn : type.
o : nn.
ns : nn -> nn.
id : nn -> nn -> type.
refl : id N N.
pf : id (ns o) (ns o) = refl.

e : id o o = refl.
q : id (ns (ns o)) (ns (ns o)) = refl.

