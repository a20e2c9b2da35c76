num : type.
z : num.
succ : num -> num.
c : num = succ (succ z).
plus2 : num -> num = [x] succ (succ x).   %% comment
plus2'2 : num -> num = [w] succ (succ (succ w)).
colist : cotype.
scons : num -> colist -> colist.
a : colist = scons (succ (succ z)) a.
odds : colist = scons z odds.
evens : colist = scons (succ z) evens.   %% comment
wrap : colist -> colist = [b] scons z b.
hh : colist = wrap hh.
