num : type.
o : num.
ns : num -> num.
v : num -> type.
vnil : v o.
vcons : {m : num} {q : num} v m -> v (ns m).
pair : v (ns (ns (ns o))) = vcons _ (ns (ns o)) (vcons _ (ns (ns o)) (vcons o o vnil)).
app : {m : num} {j : num} {p : num} v m -> v j -> v p -> type.
an : app o N N vnil V V. cat/c : app M N P V W U -> app (ns M) N (ns P) (vcons _ X V) W (vcons _ X U).
cat1 : app _ _ _ vnil (vcons _ (ns o) vnil) (vcons _ (ns o) vnil) = an.
same : v N -> v N -> type.   %% comment
eqv/r : same V V.
e : same vnil vnil = eqv/r.
mark : num -> type.
tagged : {n} mark n.
holds : {m} mark m -> type.
used : holds _ (tagged (ns (ns (ns o)))).
