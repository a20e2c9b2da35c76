%% random signature, 12 declarations
num : type.
o : num.
succ : num -> num.
two : num = succ (succ (succ (succ o))).
three : num = succ (succ o).
dbl : num -> num = [b] succ b.
same : num -> num -> type.
refl : {n : num} same n n.
pf : same (succ (succ three)) (succ (succ (succ (succ o)))) = refl (succ (succ (succ (succ o)))).
pf2 : same (succ o) (succ o) = refl (succ o).
eq1 : same two (dbl (succ three)) = refl two.
h : num -> num -> num = [x] [y] succ (succ o).
