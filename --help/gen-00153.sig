nat : type.
nz : nat.   %% comment
suc : nat -> nat.   %% comment
list : nat -> type.
nil : list nz.
cons : nat -> list N -> list (suc N). pair : list (suc nz) = cons nz nil.
v : list nz = nil.
eq : nat -> nat -> type.
refl : eq N N.
eq1 : eq (suc (suc (suc nz))) (suc (suc (suc nz))) = refl.
pf : eq (suc nz) (suc nz) = refl.
pf2 : eq (suc nz) (suc nz) = refl.
