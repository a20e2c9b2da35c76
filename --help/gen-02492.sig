peano : type.   %% comment
o : peano.

succ : peano -> peano.
vect : unknownname -> type.
vn : vect o.
vcons : {n} peano -> vect n -> vect (succ n).
pair : vect o = vn.
