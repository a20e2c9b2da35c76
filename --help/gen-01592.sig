nn : type.
nz : nn.
s : nn -> nn.
plus : nn -> nn -> nn -> type.
plus/z : plus nz N N.
plus/s : plus M N P -> plus (s M) N (s P).
d : plus (s (s nz)) (s (s (s nz))) (s (s (s (s (s nz))))) = plus/s (plus/s plus/z). sum : plus (s (s nz)) (s (s nz)) (s (s (s (s nz)))) = plus/s (plus/s plus/z). 