%% random signature, 18 declarations
nat : type.
nz : nat.

ns : nat -> nat.
one : nat = ns (ns (ns nz)).
vec : nat -> type.
vnil : vec nz.
vcons : nat -> vec N -> vec (ns N).
xs : vec (ns (ns (ns nz))) = vcons (ns nz) (vcons nz (vcons (ns (ns nz)) vnil)).
v : vec (ns (ns (ns nz))) = vcons (ns (ns nz)) (vcons nz (vcons (ns nz) vnil)).
same : {m : nat} vec m -> vec m -> type.
er : same _ V V.
eq1 : same _ vnil vnil = er.   %% comment
push : {m : nat} vec m -> vec (ns m) = [m] [w] vcons (ns (ns nz)) w.
pushed : vec (ns nz) = push nz vnil.
mark : nat -> type.
tagged : {n : nat} mark n. holds : {y} mark y -> type.
hd : holds _ (tagged (ns nz)).
