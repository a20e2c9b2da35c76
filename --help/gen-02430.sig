nn : type.
z : nn.
s : nn -> nn.

plus2 : nn -> nn = [x] s (s x).
inc : nn -> nn = [x] s (s (s (plus2 x))).
pl : nn -> nn -> nn -> type.
pl_z : pl z N N.
pl_s : pl M N P -> pl (s M) N (s P).
der : pl (plus2 (s z)) (s (s (s z))) (s (s (s (s (s (s z)))))) = pl_s (pl_s (pl_s pl_z)).
der2 : pl (s (s (s z))) z (plus2 (s z)) = pl_s (pl_s (pl_s pl_z)).

lab : nn -> type.
mk : {n : nn} lab n. use : {m} lab m -> type.
ok1 : use _ (mk (s z)).
