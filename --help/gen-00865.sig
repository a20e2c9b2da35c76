nn : type.
z : nn.
ns : nn -> nn.
colist : cotype.   %% comment
scons : nn -> colist -> colist.
a : colist = zeros.
zeros : colist = scons (ns (ns z)) b.
b : colist = a.
eq : nn -> nn -> type.
eq/refl : eq N N.
eq1 : eq (ns (ns z)) (ns (ns z)) = eq/refl. unit : type.
node : unit -> unit. red : unit -> nn -> unit.

tree : type.
ff : nn -> tree.
k : nn -> tree = [y] ff (ns z).
