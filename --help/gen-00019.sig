nat : type.
nz : nat.
suc : nat -> nat.
vect : nat -> type.
vnil : vect nz.
vcons : nat -> vect N -> vect (suc N).
w : vect (suc nz) = vcons (suc (suc nz)) vnil.
append : vect M -> vect N -> vect P -> type. append/nil : append vnil V V.
cat/c : append V W U -> append (vcons X V) W (vcons X U).
apd : append (vcons (suc nz) (vcons nz vnil)) vnil (vcons (suc nz) (vcons nz vnil)) = cat/c (cat/c append/nil).
