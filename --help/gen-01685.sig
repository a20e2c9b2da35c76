num : type.   %% comment
o : num.
ns : num -> num.   %% comment
two : num = ns (ns o).
one : num = ns o.
f : num -> num = [v] ns (ns (ns v)).
add : num -> num = [y] ns (ns (ns y)).
list : num -> type.
vnil : list o.
vcons : num -> list N -> list (ns N).
ys : list one = vcons o vnil.
cat : {m : num} {n : num} {k : num} list m -> list n -> list k -> type.
cat/nil : cat _ _ _ vnil V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
apd : cat one (ns o) (ns one) (vcons o vnil) (vcons (ns o) vnil) (vcons o (vcons (ns o) vnil)) = cat/c cat/nil. eqv : list N -> list N -> type.
eqv/r : eqv V V.
ev : eqv (vcons o vnil) (vcons o vnil) = eqv/r. mark : num -> type.
mk : {n} mark n.
use : {y} mark y -> type.
ok1 : use _ (mk (ns (ns o))).   %% comment
