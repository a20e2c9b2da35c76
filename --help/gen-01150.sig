%% random signature, 19 declarations
nat : type.

zero : nat.
suc : nat -> nat.
one : nat = suc zero.
two : nat = suc zero.
f : nat -> nat = [v] suc v.
f2 : nat -> nat = [x] suc x.
vect : nat -> type.
nil : vect zero.
cons : nat -> vect Nx -> vect (suc Nx).
v : vect two = nil.
eq : nat -> nat -> type.
eq/refl : {m : nat} eq m m.
pf : eq (suc (suc two)) (suc (suc (suc (suc (suc zero))))) = eq/refl (suc (suc two)). q : eq (suc (suc (suc one))) (suc (suc (suc two))) = eq/refl (suc (suc (suc (suc zero)))). is : nat -> type.
isc : is (f2 two).
pd : is (suc (suc two)) = isc.
many : nat zero.
