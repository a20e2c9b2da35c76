peano : type. o : peano.
ns : peano -> peano.
vect : peano -> type.
vnil : vect o.
vc : peano -> vect N -> vect (ns N).
pair : vect (ns (ns (ns o))) = vc (ns o) (vc (ns o) (vc o vnil)).
w : vect (ns (ns (ns o))) = vc o (vc (ns (ns o)) (vc o vnil)).
eqv : {n : peano} vect n -> vect n -> type.
eqv/r : eqv _ V V. ev : eqv (ns o) (vc (ns o) vnil) (vc (ns o) vnil) = eqv/r.   %% comment
mark : peano -> type.
tagged : {x} mark x.

use : {y} mark y -> type.
hd : use _ (tagged (ns (ns o))).
hx : mark _. srt : peano -> type -> type.

