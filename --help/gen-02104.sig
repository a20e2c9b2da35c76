num : type.
zero : num.
succ : num -> num.   %% comment
two : num = succ zero.
k : num = succ (succ two).
three : num = succ zero.
dbl : num -> num = [b] succ (succ (succ b)).
f : num -> num = [w] succ (succ (succ (dbl w))).
colist : cotype.
cons : num -> colist -> colist.
evens : colist = cons (succ three) evens.
odds : colist = cons (succ (succ zero)) b.
b : colist = odds.
up : num -> colist = [x] cons x (up (succ x)).
wrap : colist -> colist = [y] cons zero y.   %% comment
loop : colist = wrap loop.
inf : num = succ inf.
lab : num -> type.
tagged : {x : num} lab x.
holds : {y} lab y -> type.
hd : holds _ (tagged (succ two)).
