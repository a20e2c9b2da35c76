nn : type.
o : nn.
ns : nn -> nn.
dbl : nn -> nn = [x] ns x.
add : nn -> nn = [y] ns (ns (dbl y)). list : nn -> type.
vn : list o.
vcons : {n : nn} nn -> list n -> list (ns n).
pair : list (ns o) = vcons _ o vn.
append : {m : nn} {j : nn} {k : nn} list m -> list j -> list k -> type.
cat/n : append o N N vn V V. cat/c : append M N P V W U -> append (ns M) N (ns P) (vcons _ X V) W (vcons _ X U).
apd : append (ns o) o (dbl o) (vcons _ (ns (ns o)) vn) vn (vcons _ (ns (ns o)) vn) = cat/c cat/n.
same : list N -> list N -> type.
same/refl : {n : nn} {w} same w w.
eq1 : same (vcons (ns o) (ns o) (vcons _ (ns (ns o)) vn)) (vcons (ns o) (ns o) (vcons _ (ns (ns o)) vn)) = same/refl _ _.
