nn : type.
z : nn.
suc : nn -> nn.
vec : nn -> type.
nil : vec z.
cons : nn -> vec N' -> vec (suc N').
xs : vec (suc (suc (suc z))) = cons (suc z) (cons (suc (suc z)) (cons (suc (suc z)) nil)).
ys : vec (suc (suc z)) = cons (suc z) (cons (suc (suc z)) nil).
pad : {n : nn} vec n -> vec (suc n) = [n] [v] cons z v.
pushed : vec (suc z) = pad z nil.
