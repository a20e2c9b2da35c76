%% random signature, 16 declarations
nn : type.
o : nn.
s : nn -> nn. three : nn = s o.
k : nn = s (s (s o)).
add : nn -> nn = [v] s (s v).
plus : nn -> nn -> nn -> type.
pz : plus o N N.
plus/s : plus M N P -> plus (s M) N (s P).
one+one : plus (s (s o)) (s (s o)) (add (s three)) = plus/s pz.
tag : nn -> type.
mk : {n} tag n.
use : {y} tag y -> type.
hd : use _ (mk (s (s three))).
hx : tag _.

srt : nn -> type -> type.
