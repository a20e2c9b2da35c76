nn : type.
zero : nn.
suc : nn -> nn.
two : nn = suc (suc (suc (suc zero))).
vect : nn -> type.
nil : vect zero.
vcons : nn -> vect N -> vect (suc N).
xs : vect (suc (suc zero)) = vcons (suc zero) (vcons (suc (suc zero)) nil).
app : vect M -> vect N -> vect P -> type.
app/nil : app nil V V.
ac : app V W U -> app (vcons X V) W (vcons X U).
ap : app nil nil nil = app/nil.
push : {m : nn} vect m -> vect (suc m) = [m] [v] vcons (suc (suc zero)) v.
gv : vect (suc zero) = push zero nil.
lab : nn -> type. mk : {n} lab n.

chk : {y} lab y -> type.
ok1 : chk _ (mk (suc (suc (suc zero)))).
free : lab _.
