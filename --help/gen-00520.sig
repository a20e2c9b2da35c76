nat : type.
o : nat.
ns : nat -> nat.

list : nat -> type.
vn : list o. vcons : nat -> list N -> list (ns N).
xs : list o = vn.

xs2 : list (ns (ns (ns (ns o)))) = vcons (ns (ns o)) (vcons (ns o) (vcons (ns (ns o)) vn)).
grow : {m : nat} list m -> list (ns m) = [m] [w] vcons o w.
gv : list (ns o) = grow o vn.

id : nat -> nat -> type.
rf : id N N. eq1 : id (ns (ns o)) (ns (ns o)) = rf.
eq1'2 : id o o = rf.
mark : nat -> type.
lbl : {n} mark n.
chk : {y} mark y -> type. hd : chk _ (lbl (ns o)). hx : mark _.
