peano : type.
o : peano. suc : peano -> peano.
c : peano = suc (suc o). colist : cotype.
scons : peano -> colist -> colist. odds : colist = scons (suc (suc o)) b. b : colist = scons o odds. ones : colist = scons (suc o) b2.   %% comment
b2 : colist = scons (suc o) ones. evens : colist = scons (suc (suc o)) zeros.

zeros : colist = evens2.
evens2 : colist = zeros2.
zeros2 : colist = scons o evens.
inf : peano = suc inf.

