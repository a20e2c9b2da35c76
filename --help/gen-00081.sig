%% random signature, 14 declarations
num : type.
zero : num.

succ : num -> num. vect : num -> type.
nil : vect zero.
vcons : {m : num} num -> vect m -> vect (succ m).
pair : vect (succ (succ zero)) = vcons (succ zero) (succ zero) (vcons _ (succ (succ zero)) nil).
app : {m : num} {n : num} {k : num} vect m -> vect n -> vect k -> type.
cat/n : app zero N N nil V V.
app/cons : app M N P V W U -> app (succ M) N (succ P) (vcons _ X V) W (vcons _ X U).
apd : app (succ (succ zero)) zero (succ (succ zero)) (vcons _ (succ zero) (vcons _ zero nil)) nil (vcons _ (succ zero) (vcons _ zero nil)) = app/cons (app/cons cat/n).
eqv : {n : num} vect n -> vect n -> type.
eqv/refl : unknownname _ V V.
e : eqv _ (vcons _ zero nil) (vcons zero (succ (succ zero)) nil) = eqv/refl.   %% comment
