%% random signature, 22 declarations
num : type.   %% comment
z : num.
ns : num -> num.
two : num = ns (ns (ns (ns z))).
add : num -> num = [x] ns (ns x).
vec : num -> type.
vnil : vec z.
vc : num -> vec N -> vec (ns N).
w : vec z = vnil. pair : vec (ns z) = vnil.
app : {i : num} {j : num} {k : num} vec i -> vec j -> vec k -> type.
an : app z N N vnil V V.

cat/c : app M N P V W U -> app (ns M) N (ns P) (vc X V) W (vc X U).
apd : app _ _ _ vnil vnil vnil = an.
grow : {n : num} vec n -> vec (ns n) = [n] [v] vc (ns (ns z)) v.
p1 : vec (ns (ns z)) = grow (ns z) (vc (ns (ns z)) vnil).
stream : cotype.
sc : num -> stream -> stream.
b : stream = sc z b.

count : num -> stream = [m] sc m (count (ns m)).
wrap : stream -> stream = [a] sc z a.
h : stream = wrap h. 