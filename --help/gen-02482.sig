peano : type.
zero : peano.
ns : peano -> peano.
vect : peano -> type.
nil : vect zero.   %% comment
cons : peano -> vect N -> vect (ns N). w : vect zero = nil.
append : {m : peano} {j : peano} {k : peano} vect m -> vect j -> vect k -> type.
cat/n : append _ _ _ nil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
cat1 : append (ns (ns zero)) zero (ns (ns zero)) (cons (ns zero) (cons (ns (ns zero)) nil)) nil (cons (ns zero) (cons (ns (ns zero)) nil)) = cat/c (cat/c cat/n).
