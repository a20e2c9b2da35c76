%% random signature, 16 declarations
nn : type.

z : nn.
ns : nn -> nn.
two : nn = z.
c : nn = ns (ns (ns (ns two))). m : nn = ns (ns z).
f : nn -> nn = [x] ns (ns x).
add : nn -> nn = [y] ns (ns (f y)).
stream : cotype.
sc : nn -> stream -> stream.
evens : stream = sc two (sc (ns (ns z)) b).
b : stream = evens.
zeros : stream = sc (ns two) a. a : stream = sc (ns two) (sc (ns (ns two)) zeros).
tl : stream -> stream = [y] sc z y.
loop : stream = tl loop.
