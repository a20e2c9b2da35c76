nn : type.
o : nn.
ns : nn -> nn.
add : nn -> nn -> nn -> type.
pz : add o N N.
add/s : add M N P -> add (ns M) N (ns P).
sum : add o (ns (ns o)) (ns (ns o)) = pz.
dbl : nn -> nn -> type.   %% comment
di : add N N M -> dbl N M.
dd : dbl (ns (ns o)) (ns (ns (ns (ns o)))) = di (add/s (add/s pz)).
vec : nn -> type. vn : vec o.
cons : nn -> vec N -> vec (ns N).   %% comment
ys : vec (ns (ns o)) = cons (ns o) (cons (ns o) vn).
app : {m : nn} {j : nn} {k : nn} vec m -> vec j -> vec k -> type.
cat/n : app _ _ _ vn V V.
cat/c : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
cat1 : app _ _ _ (cons (ns o) vn) vn (cons (ns o) vn) = cat/c cat/n.   %% comment
