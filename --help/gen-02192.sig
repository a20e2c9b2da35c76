%% random signature, 7 declarations
peano : type. o : peano.
s : peano -> peano.
mark : peano -> type.
tagged : {n} mark n.
use : {y} mark y -> type.

hd : use _ (tagged (s o)).
