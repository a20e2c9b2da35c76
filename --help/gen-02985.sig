%% random signature, 13 declarations
peano : type.
nz : peano.
s : peano -> peano.   %% comment
eq : peano -> peano -> type.

refl : eq N N.
eq1 : eq nz nz = refl.
pf : eq (s (s nz)) (s (s nz)) = refl.
pf2 : eq (s nz) (s nz) = refl.
mark : peano -> type.
mk : {x} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (mk (s (s nz))).   %% comment
unsolved : mark _.
