nat : type.
o : nat.
s : nat -> nat.
dbl : nat -> nat = [y] s (s y).
vect : nat -> type.
nil : vect o.
cons : nat -> vect N' -> vect (s N').
v : vect (dbl o) = cons o (cons o nil).
ys : vect (s (s o)) = cons (s o) (cons (s (s o)) nil).
cat : {m : nat} {j : nat} {k : nat} vect m -> vect j -> vect k -> type.
cat/nil : cat o N N nil V V. ac : cat M N P V W U -> cat (s M) N (s P) (cons X V) W (cons X U).

ap : cat _ _ _ (cons o nil) nil (cons o nil) = ac cat/nil. lab : nat -> type.
mk : {x : nat} lab x.
use : {y} lab y -> type.
ok1 : use _ (mk (dbl o)).
