num : type.
nz : num.
s : num -> num. vec : num -> type.   %% comment
vnil : vec nz.
vc : num -> vec N' -> vec (s N').
pair : vec (s nz) = vc (s nz) vnil. ys : vec nz = vnil.

cat : vec M -> vec Nx -> vec P' -> type. cat/n : cat vnil V V.
cat/cons : cat V W U -> cat (vc X V) W (vc X U).
ap : cat vnil (vc (s (s nz)) vnil) (vc (s (s nz)) vnil) = cat/n.
tag : num -> type. mk : {x} tag x.
use : {y} tag y -> type.
used : use _ (mk (s nz)).
free : tag _.
