%% random signature, 8 declarations
nat : type. zero : nat.
suc : nat -> nat.
id : nat -> nat -> type.
refl : id N N.
eq1 : id (suc (suc (suc zero))) (suc (suc (suc zero))) = refl.
q : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = refl.
q2 : id (suc (suc (suc zero))) (suc (suc (suc zero))) = refl.
