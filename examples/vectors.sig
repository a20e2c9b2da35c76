%% Vectors indexed by their length; the lengths are implicit parameters.
nat : type.
z : nat.
s : nat -> nat.
vec : nat -> type.
vnil : vec z.
vcons : nat -> vec N -> vec (s N).
append : vec M -> vec N -> vec P -> type.
append/nil : append vnil V V.
append/cons : append V W U -> append (vcons X V) W (vcons X U).
pair : vec (s (s z)) = vcons z (vcons (s z) vnil).
