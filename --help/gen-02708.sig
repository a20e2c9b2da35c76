peano : type.
zero : peano. succ : peano -> peano.
inc : peano -> peano = [w] succ (succ (succ w)).
vect : peano -> type.
nil : vect zero.
cons : peano -> vect N1 -> vect (succ N1).
w : vect (succ (succ zero)) = cons zero (cons (succ (succ zero)) nil).
cat : {m : peano} {j : peano} {p : peano} vect m -> vect j -> vect p -> type.
cat/n : cat zero N N nil V V.
cat/c : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U). apd : cat _ _ _ (cons zero (cons (succ (succ zero)) nil)) nil (cons zero (cons (succ (succ zero)) nil)) = cat/c (cat/c cat/n).
