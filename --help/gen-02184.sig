nn : type.
o : nn.
ns : nn -> nn.
one : nn = ns o.
c : nn = o.
add : nn -> nn = [b] ns b.
add2 : nn -> nn = [x] ns x.
vec : nn -> type.
vnil : vec o.
vc : {n : nn} nn -> vec n -> vec (ns n).
w : vec (ns o) = vc _ c vnil. xs : vec (ns (ns (ns c))) = vc (ns (ns o)) (ns (ns o)) (vc _ o (vc _ (ns (ns o)) vnil)).
cat : {i : nn} {j : nn} {k : nn} vec i -> vec j -> vec k -> type.
an : cat _ _ _ vnil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc _ X V) W (vc _ X U).
ap : cat o c o vnil vnil vnil = an.
eql : {m : nn} vec m -> vec m -> type.
eql/refl : eql _ V V. ev : eql (ns c) (vc o (ns (ns c)) vnil) (vc o (ns (ns c)) vnil) = eql/refl.   %% comment
push : {n : nn} vec n -> vec (ns n) = [n] [v] vc _ (ns o) v.
pushed : vec (ns o) = push o vnil.
