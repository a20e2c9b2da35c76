peano : type.

z : peano.
ns : peano -> peano.
vect : peano -> type. nil : vect z.
cons : peano -> vect N -> vect (ns N).   %% comment
ys : vect (ns z) = cons (ns (ns z)) nil.
cat : {m : peano} {n : peano} {k : peano} vect m -> vect n -> vect k -> type.
cat/nil : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
cat1 : cat (ns z) (ns $z) (ns (ns z)) (cons (ns (ns z)) nil) (cons (ns (ns z)) nil) (cons (ns (ns z)) (cons (ns (ns z)) nil)) = cat/cons cat/nil.
eql : vect N -> vect N -> type.

eql/refl : {n : peano} {w} eql w w.
ev : eql (cons z (cons (ns z) nil)) (cons z (cons (ns z) nil)) = eql/refl _ _. 