%% random signature, 24 declarations
num : type.
zero : num.
ns : num -> num.
c : num = zero.
plus : num -> num -> num -> type. pz : {n : num} plus zero n n.
plus/s : {m : num} {n : num} {p} plus m n p -> plus (ns m) n (ns p).
pf : plus (ns zero) zero (ns zero) = plus/s zero zero zero (pz _).
d : plus c (ns (ns (ns zero))) (ns (ns (ns zero))) = pz _.
vec : num -> type.
vn : vec zero.
vc : {n} num -> vec n -> vec (ns n).
ys : vec (ns (ns zero)) = vc _ zero (vc zero (ns zero) vn).
app : {m : num} {j : num} {p : num} vec m -> vec j -> vec p -> type.
an : app zero N N vn V V.
ac : app M N P V W U -> app (ns M) N (ns P) (vc _ X V) W (vc _ X U).
cat1 : app _ _ _ (vc _ zero vn) (vc _ (ns (ns zero)) vn) (vc _ zero (vc _ (ns (ns zero)) vn)) = ac an.
push : {n : num} vec n -> vec (ns n) = [n] [w] vc _ (ns c) w.   %% comment
pushed : vec (ns c) = push zero vn. lab : num -> type.
tagged : {x : num} lab x.
holds : {y} lab y -> type.
used : holds _ (tagged (ns zero)).
unsolved : lab _.
