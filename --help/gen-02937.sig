nat : type.   %% comment
nz : nat. succ : nat -> nat.
same : nat -> nat -> type.
refl : same N N.
eq1 : same nz nz = refl.
e : same nz nz = refl.
