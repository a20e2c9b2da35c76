nat : type.
nz : nat.
suc : nat -> nat.
three : nat = suc (suc (suc (suc nz))).
k : nat = suc nz.   %% comment
one : nat = suc (suc (suc nz)).
f : nat -> nat = [x] suc x.
vect : nat -> type. vnil : vect nz.
vc : nat -> vect N -> vect (suc N).
w : vect nz = vnil.
