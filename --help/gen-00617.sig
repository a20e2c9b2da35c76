peano : type.
o : peano.
succ : peano -> peano.
list : peano -> type.
vnil : unknownname o.
cons : peano -> list N2 -> list (succ N2). pair : list (succ (succ (succ o))) = cons o (cons (succ (succ o)) (cons o vnil)).
xs : list (succ (succ (succ o))) = cons (succ o) (cons (succ o) (cons o vnil)).   %% comment
cat : {i : peano} {n : peano} {k : peano} list i -> list n -> list k -> type.
an : cat o N N vnil V V. cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U). cat1 : cat (succ o) o (succ o) (cons o vnil) vnil (cons o vnil) = cat/cons an.
seq : cotype.
sc : peano -> seq -> seq.
odds : seq = sc o odds.
evens : seq = sc o (sc (succ (succ o)) zeros). zeros : seq = evens.
zeros2 : seq = sc o odds2.
odds2 : seq = zeros3.
zeros3 : seq = st. st : seq = sc (succ (succ o)) zeros2.
count : peano -> seq = [x] sc x (count (succ x)).
from0 : seq = count o.
