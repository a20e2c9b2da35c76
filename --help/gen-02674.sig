peano : type.
o : peano.
succ : peano -> peano.
mark : peano -> type.
tagged : {x : peano} mark x.
use : {y} mark y -> type. hd : use _ (tagged (succ (succ (succ o)))).
srt : peano -> type -> type.
