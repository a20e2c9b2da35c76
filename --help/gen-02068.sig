%% random signature, 17 declarations
nn : type.
zero : nn.
s : nn -> nn.
pl : nn -> nn -> nn -> type.
pz : pl zero Nx Nx.
ps : pl M N P -> pl (s M) N (s P). der : pl (s (s zero)) (s (s zero)) (s (s (s (s zero)))) = ps (ps pz).
seq : cotype.
sc : nn -> seq -> seq.
a : seq = sc (s zero) odds.
odds : seq = a.
evens : seq = ones.
ones : seq = ones2.
ones2 : seq = sc (s zero) odds2.
odds2 : seq = sc zero evens.
impl : nn -> type.
wd : impl N = wd.
