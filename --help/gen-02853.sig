nn : type.
o : nn.

suc : nn -> nn.

one : nn = suc o.
m : nn = o.
stream : cotype.

scons : nn -> stream -> stream.
zeros : stream = zeros.
odds : stream = scons (suc m) b.
b : stream = odds.
