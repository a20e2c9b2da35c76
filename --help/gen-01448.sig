nat : type.
o :; nat.
ns : nat -> nat.
id : nat -> nat -> type. refl : id N N.
q : id (ns (ns o)) (ns (ns o)) = refl.
mark : nat -> type.
mk : {n} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (mk (ns (ns o))).

