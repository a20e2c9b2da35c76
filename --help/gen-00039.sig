peano : type.
z : peano.
ns : peano -> peano.
k : peano = ns z.
one : peano = ns (ns (ns z)). stream : cotype.
scons : peano -> stream -> stream.   %% comment
zeros : stream = scons (ns k) ones.
ones : stream = scons k (scons z a).
a : stream = scons z b.
b : stream = scons k zeros.
odds : stream = scons (ns (ns z)) (scons k odds).
evens : stream = evens2.
evens2 : stream = scons (ns z) evens.
up : peano -> stream = [n] scons n (up (ns n)).
all : stream = up z.
mark : peano -> type.
lbl : {x} mark x.
holds : {m} mark m -> type.
hd : holds _ (lbl z).
