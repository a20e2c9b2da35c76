%% random signature, 13 declarations
peano : type.
z : peano.
succ : peano -> peano.
vec : peano -> type.
vnil : vec z.
vcons : {m : peano} peano -> vec m -> vec (succ m).
w : vec z = vnil.
append : {i : peano} {j : peano} {k : peano} vec i -> vec j -> vec k -> type.

append/nil : append _ _ _ vnil V V. ac : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
ap : append _ _ _ vnil (vcons _ (succ (succ z)) vnil) (vcons _ (succ (succ z)) vnil) = append/nil.
grow : {n : peano} vec n -> vec (succ n) = [n] [v] vcons _ (succ z) v.
pushed : vec (succ z) = grow z vnil. 