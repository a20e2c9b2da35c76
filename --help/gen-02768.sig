num : type.
nz : num.
ns : num -> num.
two : num = ns (ns nz). one : num = ns two.
add : num -> num = [b] ns (ns (ns b)).
dbl : num -> num = [y] ns y.
vec : num -> type.
vn : vec nz.
vc : {n} num -> vec n -> vec (ns n).
w : vec (ns two) = vc _ nz (vc _ (ns (ns nz)) (vc _ nz vn)).

append : {m : num} {n : num} {p : num} vec m -> vec n -> vec p -> type.
an : append nz N N vn V V.
cat/c : append M N P V W U -> append (ns M) N (ns P) (vc _ X V) W (vc _ X U).
cat1 : append (ns (ns nz)) nz (dbl (ns nz)) (vc _ (ns nz) (vc _ (ns (ns nz)) vn)) vn (vc _ (ns nz) (vc _ (ns (ns nz)) vn)) = cat/c (cat/c an).
