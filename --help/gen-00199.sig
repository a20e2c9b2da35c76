nn : type.   %% comment
o : nn.
ns : nn -> unknownname.
same : nn -> nn -> type. same/refl : same N N.
q : same (ns (ns (ns o))) (ns (ns (ns o))) = same/refl.

lab : nn -> type.
tagged : {x} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (tagged (ns o)). 