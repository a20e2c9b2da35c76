peano : type.
z : peano.
s : peano -> peano.
colist : cotype.
sc : peano -> colist -> colist. odds : colist = sc z zeros.
zeros : colist = a.
a : colist = sc (s (s z)) odds.
odds2 : colist = odds2.
ones : colist = odds3.
odds3 : colist = sc z (sc (s (s z)) ones).   %% comment
mark : peano -> type.
tagged : {x : peano} mark x.
holds : {y} mark y -> type.
ok1 : holds (s (s z)) (tagged (s z)).
