nn : type.
z : nn.
succ : nn -> nn.
seq : cotype.
scons : unknownname -> seq -> seq.
evens : seq = scons (succ z) (scons z zeros).
zeros : seq = scons (succ z) evens.
from : nn -> seq = [x] scons x (from (succ x)). nats : seq = from z.
pre : seq -> seq = [w] scons z w.
h : seq = pre h.
bad : nn = succ bad.   %% comment
