peano : type.
nz : peano.
ns : peano -> peano.
eq : peano -> peano -> type.   %% comment
eq/refl : eq N N.
q : eq (ns (ns (ns nz))) (ns (ns (ns nz))) = eq/refl.
eq1 : eq (ns (ns (ns (ns nz)))) (ns (ns (ns (ns nz)))) = eq/refl.
eq1'2 : eq nz nz = eq/refl.
mark : peano -> type.
tagged : {x : peano} mark x.
chk : {m} mark m -> type.
hd : chk _ (tagged (ns (ns nz))). hx : mark _.
