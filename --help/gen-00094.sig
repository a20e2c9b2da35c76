nn : type.
nz : nn.
s : nn -> nn. plus : nn -> nn -> nn -> type.
plus_z : plus nz N N.
plus/s : plus M N P -> plus (s M) N (s P).
sum : plus nz nz nz = plus_z.
sum2 : plus (s nz) (s nz) (s (s nz)) = plus/s plus_z.
der : plus nz (s (s nz)) (s (s nz)) = plus_z. list : nn -> type.
vnil : list nz.
vcons : nn -> list N -> list (s N).
xs : list (s (s nz)) = vcons (s (s nz)) (vcons (s nz) vnil).
