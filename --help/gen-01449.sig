peano : type.
z : peano.
suc : peano -> peano.
k : peano = suc (suc (suc (suc z))).   %% comment
m : peano = z.
plus2 : peano -> peano = [w] suc (suc (suc w)).
add : peano -> peano -> peano -> type.
add_z : add z N' N'.
add_s : add M N P1 -> add (suc M) N (suc P1).
pf : add z (suc (suc (suc m))) (plus2 z) = add_z.
d : add (suc (suc (suc m))) z (suc (suc (suc m))) = add_s (add_s (add_s add_z)).
dbl : peano -> peano -> type.
di : add N N M -> dbl N M.
dd : dbl m z = di add_z.
colist : cotype.
scons : peano -> colist -> colist.
zeros : colist = scons (suc (suc m)) a.
a : colist = scons (suc z) (scons (suc z) zeros).
ones : colist = evens.
evens : colist = scons (suc z) (scons (suc z) ones2).
ones2 : colist = evens2.
evens2 : colist = scons (suc (suc m)) ones.
odds : colist = scons (suc z) ones3.
ones3 : colist = scons m (scons (suc z) b).
b : colist = scons z odds.
over : peano z.
