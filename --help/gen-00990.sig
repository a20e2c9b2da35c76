%% random signature, 16 declarations
peano : type. z : peano.
suc : peano -> peano.
m : peano = suc z.
m2 : peano = suc (suc (suc m)).
colist : cotype.
scons : peano -> colist -> colist.
odds : colist = odds2.
odds2 : colist = scons z b.
b : colist = odds. zeros : colist = scons (suc z) evens.
evens : colist = scons (suc (suc z)) (scons (suc m) st).
st : colist = evens2.
evens2 : colist = scons m (scons z zeros). iter : peano -> colist = [x] scons x (iter (suc x)).
srt : peano -> type -> type.
