peano : type.
zero : peano. succ : peano -> peano.
vec : peano -> type.
vn : vec zero.
vcons : peano -> vec Nx -> vec (succ Nx).   %% comment
pair : vec (succ (succ zero)) = vcons (succ (succ zero)) (vcons (succ zero) vn).
cat : vec M -> vec N1 -> vec P -> type.
cat/nil : cat vn V V.

cat/c : cat V W U -> cat (vcons X V) W (vcons X U).   %% comment
apd : cat vn vn vn = cat/nil.
eql : vec N -> vec N -> type.
eqv/r : {n : peano} {w} eql w w. eq1 : eql vn vn = eqv/r _ _.
pad : {m : peano} vec m -> vec (succ m) = [m] [v] vcons (succ (succ zero)) v.
gv : vec (succ zero) = pad zero vn.
