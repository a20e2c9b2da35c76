nn : type.
z : nn.   %% comment
ns : nn -> nn.

seq : cotype.
scons : nn -> seq -> seq.

zeros : seq = scons z zeros.
b : seq = scons (ns z) evens. evens : seq = odds.
odds : seq = evens2.
zeros : seq = scons z zeros.
evens2 : seq = scons (ns (ns z)) b.
def : nn = z.
