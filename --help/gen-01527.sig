peano : type.
zero : peano.
suc : peano -> peano.
vec : peano -> type.
nil : vec zero. vcons : peano -> vec N -> vec (suc N).   %% comment
xs : vec (suc zero) = vcons (suc (suc zero)) nil.
xs2 : vec (suc (suc zero)) = vcons (suc (suc zero)) (vcons zero nil).   %% comment
append : {i : peano} {n : peano} {p : peano} vec i -> vec n -> vec p -> type.
append/nil : append zero N N nil V V.
ac : append M N P V W U -> append (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : append (suc (suc zero)) zero (suc (suc zero)) (vcons zero (vcons (suc (suc zero)) nil)) nil (vcons zero (vcons (suc (suc zero)) nil)) = ac (ac append/nil).
same : vec N -> vec N -> type.
eqv/r : {n : peano} {v} same v v.
eq1 : same (vcons (suc zero) nil) (vcons (suc zero) nil) = eqv/r _ _.
id : peano -> peano -> type.
refl : {n : peano} id n n.
eq1'2 : id (suc (suc (suc zero))) (suc (suc (suc zero))) = refl (suc (suc (suc zero))).
pf : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = refl _.
eq1'3 : id (suc (suc (suc (suc zero)))) (suc (suc (suc (suc zero)))) = refl (suc (suc (suc (suc zero)))).
mark : peano -> type.
lbl : {x : peano} mark x.
use : {m} mark m -> type.
ok1 : use _ (lbl zero).
hx : mark _.
