nn : type.
nz : nn.

suc : nn -> nn.
two : nn = suc (suc (suc nz)).
c : nn = suc (suc nz).
stream : cotype.
sc : nn -> stream -> stream.
ones : stream = sc (suc nz) ones.
wrap : stream -> stream = [v] sc nz v.
loop : stream = wrap loop.
omega : nn = suc omega.
