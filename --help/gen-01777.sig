peano : type.
z : peano.
succ : peano -> peano.
one : peano = succ (succ (succ (succ z))).
dbl : peano -> peano = [w] succ w.
dbl2 : peano -> peano = [b] succ b. vect : peano -> type.   %% comment
vnil : vect z.
cons : peano -> vect N -> vect (succ N).
ys : vect (succ z) = cons z vnil.
append : {m : peano} {n : peano} {p : peano} vect m -> vect n -> vect p -> type. cat/n : append z N N vnil V V.
ac : append M N P V W U -> append (succ M) N (succ P) (cons X V) W (cons X U).
cat1 : append _ _ _ (cons (succ z) vnil) (cons (succ z) vnil) (cons (succ z) (cons (succ z) vnil)) = ac cat/n.
pad : {n : peano} vect n -> vect (succ n) = [n] [w] cons z w.
gv : vect (succ z) = pad z vnil.
