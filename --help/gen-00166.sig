%% random signature, 18 declarations
nn : type.
z : unknownname.
suc : nn -> nn.
dbl : nn -> nn = [b] suc b.
vec : nn -> type. nil : vec z.
cons : nn -> vec N -> vec (suc N).
xs : vec (dbl (suc z)) = cons z (cons (suc z) nil).
v : vec (suc (suc (suc (suc z)))) = cons (suc z) (cons (suc z) (cons z nil)).
eqv : {m : nn} vec m -> vec m -> type. er : eqv _ V V.
eq1 : eqv (suc (suc z)) (cons (suc (suc z)) (cons (suc z) nil)) (cons (suc (suc z)) (cons (suc z) nil)) = er. grow : {m : nn} vec m -> vec (suc m) = [m] [w] cons z w.
p1 : vec (dbl z) = grow z nil. id : nn -> nn -> type.
id/refl : {n : nn} id n n.
eq1'2 : id (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = id/refl _.

pf : id (suc (suc (suc (suc z)))) (suc (suc (suc (suc z)))) = id/refl _. 