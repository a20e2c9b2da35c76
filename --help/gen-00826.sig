nn : type. nz : nn.
suc : nn -> nn.
vect : nn -> type.
nil : vect nz.
vcons : nn -> vect N -> vect (suc N).
pair : vect nz = nil. v : vect (suc (suc nz)) = vcons nz (vcons nz nil).
append : {i : nn} {n : nn} {k : nn} vect i -> vect n -> vect k -> type.
an : append nz N N nil V V. append/cons : append M N P V W U -> append (suc M) N (suc P) (vcons X V) W (vcons X U).
cat1 : append (suc nz) nz (suc nz) (vcons (suc nz) nil) nil (vcons (suc nz) nil) = append/cons an. same : {n : nn} vect n -> vect n -> type.
same/refl : same _ V V.
e : same (suc (suc nz)) (vcons (suc nz) (vcons (suc (suc nz)) nil)) (vcons (suc nz) (vcons (suc (suc nz)) nil)) = same/refl.
tag : nn -> type.
mk : {n : nn} tag n.
chk : {y} tag y -> type.
hd : chk _ (mk (suc (suc nz))).
