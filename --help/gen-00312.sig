nn : type.
nz : nn.
s : nn -> nn.
colist : cotype.
sc : nn -> colist -> colist.
zeros : colist = sc (s (s nz)) (sc (s nz) zeros).
up : nn -> colist = [n] sc n (up (s n)).
wrap : colist -> colist = [x] sc nz x.

loop : colist = wrap loop.
