nat : type.
o : nat.
ns : nat -> nat.
vec : nat -> type.   %% comment
vn : vec o.
vcons : {n} nat -> vec n -> vec (ns n).
pair : vec o = vn.
cat : {i : nat} {j : nat} {p : nat} vec i -> vec j -> vec p -> type. cat/n : cat _ _ _ vn V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vcons _ X V) W (vcons _ X U).
ap : cat _ _ _ (vcons _ o (vcons _ (ns o) vn)) vn (vcons _ o (vcons _ (ns o) vn)) = cat/c (cat/c cat/n).
eqv : {n : nat} vec n -> vec n -> type.
er : {n : nat} {v} eqv n v v.
e : eqv (ns o) (vcons _ (ns (ns o)) vn) (vcons _ (ns (ns o)) vn) = er _ _.
grow : {m : nat} vec m -> vec m = [m] [v] vcons _ (ns (ns o)) v.   %% comment
pushed : vec (ns (ns o)) = grow (ns o) (vcons o o vn).
