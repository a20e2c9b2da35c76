nat : type.
o : nat. ns : nat -> nat.
mark : nat -> type. mk : {n : nat} mark n.
use : {y} mark y -> type.
hd : use _ (mk (ns (ns o))).
