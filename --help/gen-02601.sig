peano : type.
z : peano. succ : peano -> peano.
plus2 : peano -> peano = [w] succ (succ (succ w)). dbl : peano -> peano = [w] succ w.
vect : peano -> type.
vnil : vect z.
vcons : peano -> vect N -> vect (succ N).
xs : vect (succ z) = vcons (succ z) vnil. ys : vect (succ z) = vcons (succ (succ z)) vnil.
append : {m : peano} {n : peano} {p : peano} vect m -> vect n -> vect p -> type.
append/nil : append _ _ _ vnil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
apd : append _ _ _ (vcons (succ (succ z)) vnil) vnil (vcons (succ (succ z)) vnil) = ac append/nil.
push : {m : peano} vect m -> vect (succ m) = [m] [v] vcons (succ (succ z)) v.
p1 : vect (dbl z) = push z vnil.
