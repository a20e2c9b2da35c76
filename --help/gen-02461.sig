%% random signature, 10 declarations
nat : type.

z : nat.
ns : nat -> nat. vect : nat -> type.
vnil : vect z.
vcons : {n : nat} nat -> vect n -> vect (ns n).
xs : vect (ns (ns (ns z))) = vcons _ (ns (ns z)) (vcons (ns z) z (vcons z (ns z) vnil)).
eql : {m : nat} vect m -> vect m -> type.
eqv/r : {n : nat} {w} eql n w w.
eq1 : eql _ (vcons _ z vnil) (vcons _ z vnil) = eqv/r _ _.
