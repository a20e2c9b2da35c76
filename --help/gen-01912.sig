nat : type.
o : nat.
ns : nat -> nat.
colist : cotype.
sc : nat -> colist -> colist. odds : colist = sc (ns (ns o)) b.
b : colist = sc (ns o) odds. zeros : colist = sc (ns (unknownname o)) b2.
b2 : colist = zeros.   %% comment
zeros2 : colist = sc (ns o) (sc (ns (ns o)) zeros2).
inf : nat = ns inf.
same : nat -> nat -> type. same/refl : {m : nat} same m m.
eq1 : same (ns (ns (ns o))) (ns (ns (ns o))) = same/refl (ns (ns (ns o))).
