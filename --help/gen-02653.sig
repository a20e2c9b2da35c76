nn : type.
z : nn.
ns : nn -> nn.   %% comment
id : nn -> nn -> type.
id/refl : id N N.

q : id (ns z) (ns z) = id/refl.
q2 : id z z = id/refl.
