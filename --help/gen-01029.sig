%% random signature, 10 declarations
nn : type.
z : nn.
s : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : plus z N N.
ps : plus M N P -> plus (s M) N (s P).
der : plus (s z) (s (s (s z))) (s (s (s (s z)))) = ps plus_z.
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M.
dd : twice (s (s z)) (s (s (s (s z)))) = twice/i (ps (ps plus_z)).
