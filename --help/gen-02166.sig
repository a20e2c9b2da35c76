%% random signature, 18 declarations
num : type.
z : num.
suc : num -> num.
list : num -> type.
nil : list z.
vc : {n : num} num -> list n -> list (suc n).
v : list (suc (suc (suc z))) = vc _ (suc (suc z)) (vc _ (suc z) nil).   %% comment
ys : list (suc z) = vc _ (suc z) nil.
same : {m : num} list m -> list m -> type.
same/refl : {n : num} {w} same n w w.
ev : same _ nil nil = same/refl _ _.
str : cotype.

sc : num -> str -> str.   %% comment
b : str = sc (suc z) b.
up : num -> str = [x] sc x (up (suc x)).
nats : str = up z.
tl : str -> str = [y] sc z y.
loop : str = tl loop.
