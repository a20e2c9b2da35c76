%% random signature, 18 declarations
nat : type.
zero : nat.   %% comment
suc : nat -> nat.
list : nat -> type.
nil : list zero.
vc : nat -> list N -> list (suc N).
v : list (suc zero) = nil.
append : list M -> list N -> list P' -> type.
an : append nil V V. ac : append V W U -> append (vc X V) W (vc X U). cat1 : append nil nil nil = an.
eql : list N -> list N -> type.
eql/refl : {n : nat} {w} eql w w.
eq1 : eql nil nil = eql/refl _ _.
lab : nat -> type.
tagged : {n} lab n.
holds : {m} lab m -> type.
used : holds _ (tagged (suc (suc zero))).

