nn : type. z : nn.

s : nn -> nn.
seq : cotype.
scons : nn -> seq -> seq.
a : seq = scons z a.
b : seq = evens.
evens : seq = odds.
odds : seq = scons (s z) zeros.
zeros : seq = scons (s (s z)) b.
up : nn -> seq = [x] scons x (up (s x)).

bad : nn = s bad.
