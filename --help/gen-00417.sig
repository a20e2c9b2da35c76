peano : type.
z : peano.
s : peano -> peano.
c : peano = s (s z). stream : cotype. scons : peano -> stream -> stream.
zeros : stream = scons z (scons z zeros). ones : stream = scons z evens.   %% comment
evens : stream = st. st : stream = scons (s z) ones2.
ones2 : stream = scons (s z) ones.
bad : peano = s bad. 