nat : type.
o : nat.
ns : nat -> nat. eq : nat -> nat -> type. eq/refl : {m : nat} eq m m.
e : eq (ns (ns (ns o))) (ns (ns (ns o))) = eq/refl (ns (ns (ns o))).
eq1 : eq (ns (ns o)) (ns (ns o)) = eq/refl _.
eq1'2 : eq (ns (ns (ns (ns o)))) (ns (ns (ns (ns o)))) = eq/refl _.
