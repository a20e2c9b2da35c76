peano : type.
z : peano.
succ : peano -> peano.   %% comment
dbl : peano -> peano = [x] succ (succ (succ x)).
inc : peano -> peano = [v] succ (succ v).
colist : cotype.
sc : peano -> colist -> colist.
evens : colist = evens2.   %% comment
evens2 : colist = sc z evens. odds : colist = sc (succ (succ z)) a.
a : colist = sc z ones.
ones : colist = ones2. ones2 : colist = odds.

odds2 : colist = ones3.
ones3 : colist = odds3.
odds3 : colist = sc (succ (succ z)) (sc (succ z) odds2).
tl : colist -> colist = [y] sc z y.
h : colist = tl h. color : type.
leaf : color.
leaf2 : color.
f : color = leaf2.
