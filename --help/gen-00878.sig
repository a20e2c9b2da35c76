peano : type.
o : peano.
suc : peano -> peano.
three : peano = suc (suc (suc o)).
three2 : peano = suc (suc (suc o)).
f : peano -> peano = [w] suc (suc (suc w)).   %% comment
plus2 : peano -> peano = [a] suc (suc (f a)).
vec : peano -> type.
nil : vec o.
vcons : peano -> vec N -> vec (suc N).
pair : vec (suc (suc o)) = vcons (suc o) (vcons (suc o) nil).
append : vec Mx -> vec N -> vec P -> type.
an : append nil V V.
cat/c : append V W U -> append (vcons X V) W (vcons X U).
ap : append (vcons (suc o) (vcons (suc (suc o)) nil)) (vcons (suc o) (vcons (suc o) nil)) (vcons (suc o) (vcons (suc (suc o)) (vcons (suc o) (vcons (suc o) nil)))) = cat/c (cat/c an).
h : peano -> peano -> peano = [b] [w] o.
f2 : peano -> peano -> peano = [y] [w] o.
