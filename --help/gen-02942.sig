%% random signature, 12 declarations
nn : type.
o : nn.
ns : nn -> nn. sum : nn -> nn -> nn -> type.
pz : sum o N N. sum_s : sum M N P -> sum (ns M) N (ns P).
pf : sum (ns (ns (ns o))) (ns (ns o)) (ns (ns (ns (ns (ns o))))) = sum_s (sum_s (sum_s pz)). id : nn -> nn -> type.
id/refl : {m : nn} id m m.
eq1 : id o o = id/refl _.
pf2 : id (ns (ns o)) (ns (ns o)) = id/refl _.
e : id (ns o) (ns o) = id/refl (ns o).
