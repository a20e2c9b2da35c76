num : type.
z : num. s : num -> num.
three : num = s z.
inc : num -> num = [x] s (s x).
vec : num -> type.
vn : vec z.
vc : num -> vec N -> vec (s N).
ys : vec three = vc three vn.   %% comment
cat : vec M -> vec N -> vec P -> type.
cat/nil : cat vn V V.
cat/c : cat V W U -> cat (vc X V) W (vc X U).
cat1 : cat (vc (s (s z)) vn) vn (vc (s (s z)) vn) = cat/c cat/nil.
