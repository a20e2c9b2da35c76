%% random signature, 19 declarations
peano : type.
zero : peano.
s : peano -> peano.
one : peano = s zero.
f : peano -> peano = [a] s (s (s a)).
add : peano -> peano = [w] s w.
list : peano -> type.
nil : list zero.
vc : peano -> list N -> list (s N). pair : list (s one) = vc zero (vc one nil).
append : {m : peano} {j : peano} {k : peano} list m -> list j -> list k -> type.
cat/n : append zero N N nil V V. cat/c : append M N P V W U -> append (s M) N (s P) (vc X V) W (vc X U).
apd : append one zero (s zero) (vc (s (s zero)) nil) nil (vc (s (s zero)) nil) = cat/c cat/n.
mark : peano -> type.
tagged : {n} mark n.

holds : {m} mark m -> type.
ok1 : holds _ (tagged zero).
free : mark _.
