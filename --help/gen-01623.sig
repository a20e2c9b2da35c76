%% random signature, 12 declarations
nn : type.
nz : nn.
s : nn -> nn.
seq : cotype. cons : nn -> seq -> seq.
a : seq = b.
b : seq = odds.
odds : seq = cons nz odds2.
odds2 : seq = a.
count : nn -> seq = [x] cons x (count (s x)).
tl : seq -> seq = [y] cons nz y.
hh : seq = tl hh.
