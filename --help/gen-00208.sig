%% random signature, 18 declarations
nn : type.
nz : nn.
ns : nn -> nn.
sum : nn -> nn -> nn -> type.
sum/z : {y} sum nz y y.
sum/s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (ns m) n (ns p).
der : sum nz (ns nz) (ns (ns nz)) = sum/z _.
sum2 : sum (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum/z (ns (ns (ns nz)))))).
d : sum (ns (ns nz)) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = sum/s _ _ _ (sum/s _ _ _ (sum/z (ns (ns (ns nz))))).

vec : nn -> type.
vnil : vec nz.
vcons : {n : nn} nn -> vec n -> vec (ns n).
w : vec (ns (ns nz)) = vcons (ns nz) nz (vcons _ nz vnil).
eqv : vec N -> vec N -> type.
eqv/refl : eqv V V.
e : eqv vnil vnil = eqv/refl.
grow : {m : nn} vec m -> vec (ns m) = [m] [v] vcons _ (ns (ns nz)) v.

pushed : vec (ns nz) = grow nz vnil.
