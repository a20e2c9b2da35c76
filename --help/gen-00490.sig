%% random signature, 23 declarations
nn : type.
z : nn.
suc : nn -> nn.
one : nn = z.
dbl : nn -> nn = [b] suc b.
inc : nn -> nn = [y] suc (dbl y).
vec : nn -> type.
vnil : vec z.
cons : nn -> vec N -> vec (suc N).
ys : vec z = vnil.
w : vec (suc z) = cons one vnil.
eqv : {n : nn} vec n -> vec n -> type.
eqv/r : {n : nn} {v} eqv n v v.
e : eqv _ (cons z vnil) (cons z vnil) = eqv/r _ _.
push : {m : nn} vec m -> vec (suc m) = [m] [v] cons (suc z) v.
p1 : vec (suc (suc z)) = push (suc z) (cons z vnil).
color : type.
tt : color -> color.
color2 : type. ff : color -> color2.
k : color2 -> nn = [b] z. g : color2 -> color -> color = [x] [x] x.

h : nn = z.
