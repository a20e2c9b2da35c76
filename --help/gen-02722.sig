nn : type.
zero : nn.
s : nn -> nn.

pl : nn -> nn -> nn -> type.
pz : pl zero N N.

pl/s : pl M1 N P -> pl (s M1) N (s P).

pf : pl (s (s (s zero))) (s (s zero)) (s (s (s (s (s zero))))) = pl/s (pl/s (pl/s pz)).
one+one : pl (s zero) (s (s zero)) (s (s (s zero))) = pl/s pz.
id : nn -> nn -> type.
refl : id N N.
eq1 : id zero zero = refl.
pf2 : id (s (s (s (s zero)))) (s (s (s (s zero)))) = refl.
eq1'2 : id (s (s (s (s zero)))) (s (s (s (s zero)))) = refl.
