num : type.
zero : num.
succ : num -> num.
vect : num -> type.
nil : vect zero.
vcons : num -> vect N -> vect (succ N).
pair : vect (succ (succ (succ (succ zero)))) = vcons (succ (succ zero)) (vcons zero (vcons (succ (succ zero)) nil)).
v : vect zero = nil. app : {i : num} {j : num} {k : num} vect i -> vect j -> vect k -> type.
an : app _ _ _ nil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
cat1 : app _ _ _ (vcons (succ zero) (vcons (succ (succ zero)) nil)) (vcons (succ zero) nil) (vcons (succ zero) (vcons (succ (succ zero)) (vcons (succ zero) (vcons (succ zero) nil)))) = app/cons (app/cons an). pad : {m : num} vect m -> vect (succ m) = [m] [w] vcons zero w.
gv : vect (succ zero) = pad zero nil.
eq : num -> num -> type.
eq/refl : eq N N. pf : eq (succ (succ (succ (succ zero)))) (succ (succ (succ zero))) = eq/refl.
pf2 : eq (succ zero) (succ zero) = eq/refl.
