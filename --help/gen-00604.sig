%% random signature, 15 declarations
num : type.
z : num.

succ : num -> num.
colist : cotype.
sc : num -> colist -> colist.
zeros : colist = sc z zeros.
a : colist = a.
odds : colist = sc (succ (succ z)) evens.
evens : colist = sc z (sc (succ z) st).
st : colist = zeros2.
zeros2 : colist = odds.
mark : num -> type.
mk : {n} mark n.
chk : {y} mark y -> type.
used : chk (succ z) (mk z).
