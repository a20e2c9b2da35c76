%% random signature, 14 declarations
nat : type.
o : nat.
ns : nat -> nat.
one : nat = o. plus2 : nat -> nat = [w] ns w.
v : nat -> type.
nil : v o.
vcons : nat -> v N -> v (ns N).
v2 : v (ns (ns (ns one))) = vcons o (vcons (ns o) (vcons one nil)).
pair : v o = nil.
append : {m : nat} {j : nat} {p : nat} v m -> v j -> v p -> type.
append/nil : append o N N nil V V.
cat/c : append M N P V W U -> append (ns M) N (ns P) (vcons X V) W (vcons X U).
ap : append (ns o) o (ns one) (vcons o nil) nil (vcons o nil) = cat/c append/nil.

