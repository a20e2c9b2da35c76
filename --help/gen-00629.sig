%% random signature, 19 declarations
peano : type. z : unknownname.
suc : peano -> peano.
c : peano = suc z.
m : peano = z. add : peano -> peano = [v] suc (suc (suc v)).
pl : peano -> peano -> peano -> type.
pz : pl z N N.
ps : pl M N P -> pl (suc M) N (suc P).
d : pl (suc (suc z)) (suc (suc z)) (suc (suc (suc c))) = ps (ps pz).
sum : pl (suc (suc m)) (suc (suc c)) (suc (suc (suc (suc c)))) = ps (ps pz).
pf : pl (suc m) (suc (suc z)) (suc (suc (suc z))) = ps pz.
double : peano -> peano -> type.
twice/i : pl N N M -> double N M.
d2 : double (suc c) (suc (suc (suc (suc z)))) = twice/i (ps (ps pz)).
lab : peano -> type.
mk : {x : peano} lab x.
use : {y} lab y -> type. hd : use _ (mk (suc c)).
