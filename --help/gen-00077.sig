%% random signature, 15 declarations
peano : type.
o : peano.
succ : peano -> peano.
m : peano = o.
k : peano = m. stream : cotype.
scons : peano -> stream -> stream. zeros : stream = scons m (scons (succ (succ o)) st).
st : stream = scons (succ o) zeros.   %% comment
same : peano -> peano -> type.   %% comment
refl : same N N.   %% comment
eq1 : same (succ (succ o)) (succ (succ o)) = refl. pred : peano -> type.
isc : pred o.
isd : pred o = isc.
