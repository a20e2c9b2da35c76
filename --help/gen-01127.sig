%% random signature, 11 declarations
nat : type. zero : nat. ns : nat -> nat.
vec : nat -> type.
vn : vec zero.
vcons : nat -> vec N -> vec (ns N).
w : vec (ns (ns (ns (ns zero)))) = vcons (ns zero) (vcons (ns zero) (vcons (ns (ns zero)) vn)).
append : vec M -> vec N -> vec P -> type.
an : append vn V V.
cat/c : append V W U -> append (vcons X V) W (vcons X U).
apd : append vn vn (vcons (ns zero) vn) = an.
