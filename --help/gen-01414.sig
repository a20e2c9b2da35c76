peano : type.
nz : peano.
ns : peano -> peano.
v : peano -> type.
nil : v nz.
vc : peano -> v N' -> v (ns N').
v2 : v (ns (ns (ns (ns nz)))) = vc (ns (ns nz)) (vc (ns (ns nz)) (vc (ns (ns nz)) nil)).
grow : {n : peano} v n -> v (ns n) = [n] [w] vc (ns (ns nz)) w.
gv : v (ns nz) = grow nz nil.
srt : peano -> type -> type.
