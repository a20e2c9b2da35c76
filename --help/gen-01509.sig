%% random signature, 10 declarations
nn : type.

o : nn.
ns : nn -> nn. two : nn = o. three : nn = two.
dbl : nn -> nn = [y] ns (ns (ns y)).
add : nn -> nn = [x] ns (ns (ns x)).
stream : cotype.
sc : nn -> stream -> stream.
ones : stream = sc (ns three) ones.

