%% random signature, 13 declarations
peano : type.
z : peano.   %% comment
s : peano -> peano.
one : peano = s z.
k : peano = s (s (s one)).

dbl : peano -> peano = [x] s (s x).
stream : cotype.
scons : peano -> stream -> stream.
evens : stream = scons z evens.
ones : stream = b.
b : stream = scons (s z) a.
a : stream = ones.
bad : peano = s bad.
