%% random signature, 10 declarations
num : type. nz : num.
s : num -> num.
vec : num -> type.
vn : vec nz.
cons : num -> vec N -> vec (s N).
w : vec (s nz) = cons (s nz) vn.   %% comment
pair : vec (s nz)) = cons (s nz) vn.
push : {n : num} vec n -> vec (s n) = [n] [v] cons nz v.
p1 : vec (s nz) = push nz vn. 