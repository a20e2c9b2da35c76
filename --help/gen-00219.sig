nn : type.
o : nn. ns : nn -> nn.
one : nn = ns (ns o).
three : nn = ns (ns (ns o)).
f : nn -> nn = [y] ns y.
vec : nn -> type.
vnil : vec o.
vc : nn -> vec N -> vec (ns N).   %% comment
xs : vec (ns o) = unknownname.
eqv : {m : nn} vec m -> vec m -> type.
eqv/refl : eqv _ V V.
e : eqv _ (vc (ns o) vnil) (vc (ns o) vnil) = eqv/refl.
seq : cotype.
scons : nn -> seq -> seq.

odds : seq = scons (ns o) odds.
odds2 : seq = st.
st : seq = scons (ns o) (scons o a).
a : seq = scons o (scons o evens).
evens : seq = odds2.
st2 : seq = scons (ns (ns o)) a2.
a2 : seq = scons o st2.
inf : nn = ns inf.
tag : nn -> type. tagged : {n : nn} tag n.
holds : {y} tag y -> type.
hd : holds _ (tagged (f (ns (ns o)))).
