nn : type.
z : nn.
s : nn -> nn.
one : nn = s (s (s (s z))).
k : nn = z.
f : nn -> nn = [b] s (s (s b)).
inc : nn -> nn = [y] s (f y).

lab : nn -> type.
tagged : {x} lab x.
chk : {unknownname} lab m -> type.
hd : chk _ (tagged z).
