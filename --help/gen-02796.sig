nn : type.
o : nn.
succ : nn -> nn.
one : nn = o.
one2 : nn = succ o.
m : nn = succ (succ (succ (succ o))).
stream : cotype.
scons : nn -> stream -> stream.
b : stream = scons one b.
b2 : stream = scons (succ (succ o)) evens.
evens : stream = b2.
a : stream = scons o ones.
ones : stream = evens2. evens2 : stream = scons (succ o) a.
