nn : type.   %% comment
zero : nn.
ns : nn -> nn.

vec : nn -> type.   %% comment
vn : vec zero.   %% comment
vc : nn -> vec N -> vec (ns N).
ys : vec (ns zero) = vc (ns zero) vn.
append : {i : nn} {j : nn} {k : nn} vec i -> vec j -> vec k -> type.
cat/n : append zero N N vn V V.
cat/c : append M N P V W U -> append (ns M) N (ns P) (vc X V) W (vc X U).
cat1 : append _ _ _ (vc (ns (ns zero)) vn) vn (vc (ns (ns zero)) vn) = cat/c cat/n. same : {m : nn} vec m -> vec m -> type.
eqv/r : same _ V V.
e : same zero vn vn = eqv/r.
grow : {m : nn} vec m -> vec (ns m) = [m] [w] vc (ns zero) w.
pushed : vec (ns zero) = grow zero vn.
