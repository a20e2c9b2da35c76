%% random signature, 22 declarations
nn : type. zero : nn.
ns : nn -> nn.
two : nn = ns (ns zero).
f : nn -> nn = [w] ns (ns w).
stream : cotype.
scons : nn -> stream -> stream.
odds : stream = evens.
evens : stream = scons (ns zero) evens2.
evens2 : stream = scons (ns zero) odds.
up : nn -> stream = [m] scons m (up (ns m)). nats : stream = up zero.
wrap : stream -> stream = [b] scons zero b.
loop : stream = wrap loop.
id : nn -> nn -> type.
id/refl : id N N.
e : id (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = id/refl.
pf : id two two = id/refl.
unit : type.
node : unit -> unit.
g : unit -> nn -> unit = [b] [x] b.
k : nn -> unit -> nn = [x] [y] x. 