%% random signature, 15 declarations
nn : type.
o : nn.
ns : nn -> nn.
m : nn = ns (ns o). three : nn = ns (ns (ns o)).
three2 : nn = m.
same : nn -> nn -> type.
same/refl : same N N.
q : same (ns o) (ns o) = same/refl. eq1 : same (ns o) (ns o) = same/refl.
e : same (ns (ns (ns (ns o)))) (ns (ns three2)) = same/refl.
tag : nn -> type.
mk : {n : nn} tag n.
holds : {y} tag y -> type.
ok1 : holds _ (mk three2).
