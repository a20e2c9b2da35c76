%% random signature, 16 declarations
nn : type. nz : nn.
s : nn -> nn.
sum : nn -> nn -> nn -> type.
pz : sum nz N N.
sum/s : sum M N P -> sum (s M) N (s P).
sum2 : sum nz (s (s nz)) (s (s nz)) = pz.
d : sum nz (s (s nz)) (s (s nz)) = pz.
sum3 : sum nz nz nz = pz.
twice : nn -> nn -> type.
di : sum N1 N1 M2 -> twice N1 M2.
dd : twice (s (s (s nz))) (s (s (s (s (s (s nz)))))) = di (sum/s (sum/s (sum/s pz))).
list : nn -> type.
nil : list nz.

cons : nn -> list N -> list (s N).
v : list (s (s (s nz))) = cons nz (cons (s (s nz)) (cons (s (s nz)) nil)).
