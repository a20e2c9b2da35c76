%% random signature, 12 declarations
num : type.
z : num.
succ : num -> num.
c : num = succ (succ z).
three : num = succ (succ (succ (succ z))).
dbl : num -> num = [b] succ b.
plus2 : num -> num = [y] succ (succ (succ (dbl y))).
colist : cotype.
cons : num -> colist -> colist.
evens : colist = cons (succ z) a.
a : colist = cons (succ (succ z)) evens.
inf : num = succ inf.
