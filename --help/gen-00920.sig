nat : type.
zero : nat.   %% comment
ns : nat -> nat.
dbl : nat -> nat = [x] ns (ns (ns x)).
id : nat -> nat -> type.
refl : {m : nat} id m m.
eq1 : id (dbl zero) (ns (ns (ns zero))) = refl _.
