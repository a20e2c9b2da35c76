peano : type.
zero : peano.
ns : peano -> peano.
list : peano -> type.
vnil : list zero.
vc : peano -> list N2 -> list (ns N2).
pair : list (ns (ns (ns zero))) = vc zero (vc zero (vc (ns zero) vnil)). eql : {n : peano} list n -> list n -> type.
eql/refl : {n : peano} {w} eql n w w.
e : eql (ns zero) (vc (ns (ns zero)) vnil) (vc (ns (ns zero)) vnil) = eql/refl _ _.
