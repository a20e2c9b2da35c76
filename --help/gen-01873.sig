%% random signature, 17 declarations
nat : type.
o : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : {n : nat} plus o n n.
ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (s m) n (s p).
der : !plus (s o) (s o) (s (s o)) = ps _ _ _ (plus_z _).

one+one : plus (s (s o)) (s (s o)) (s (s (s (s o)))) = ps _ _ _ (ps _ _ _ (plus_z _)).
vect : nat -> type.
vnil : vect o.
vc : {n : nat} nat -> vect n -> vect (s n).
xs : vect (s o) = vc o o vnil.
eql : {n : nat} vect n -> vect n -> type.
eql/refl : eql _ V V.
e : eql o vnil vnil = eql/refl.
pad : {m : nat} vect m -> vect (s m) = [m] [v] vc _ o v.
p1 : vect (s o) = pad o vnil.
