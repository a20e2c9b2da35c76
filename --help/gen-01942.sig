%% random signature, 11 declarations
num : type.
o : num.
s : num -> num.
add : num -> num = [y] s (s y).
plus2 : num -> num = [a] s (s a).
colist : cotype.
sc : num -> colist -> colist.
evens : colist = sc (s o) evens2.
evens2 : colist = odds.
odds : colist = a.
a : colist = evens.
