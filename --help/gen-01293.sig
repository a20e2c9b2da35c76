nat : type.
nz : nat.
ns : nat -> nat.
eq : nat -> nat -> type.
refl : {m : nat} eq m m. q : eq nz nz = refl nz.
q : eq nz nz = refl nz.
