nn : type.

nz : nn.
s : nn -> nn.
eq : nn -> nn -> type.
refl : eq N N.
eq1 : eq (s (s (s (s nz)))) (s (s (s (s nz)))) = refl.
eq1'2 : eq nz nz = refl. mark : nn -> type.
mk : {n : nn} mark n. use : {m} mark m -> type.
hd : use _ (mk (s (s nz))).
free : mark _.
