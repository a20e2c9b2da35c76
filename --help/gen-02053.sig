num : type.   %% comment
z : num. suc : num -> num.
vect : num -> type.
vnil : vect z. cons : num -> vect N -> vect (suc N).
v : vect (suc (suc (suc z))) = cons (suc z) (cons (suc z) (cons (suc z) vnil)).
xs : vect (suc (suc z)) = cons z (cons (suc (suc z)) vnil).

append : {m : num} {j : num} {k : num} vect m -> vect j -> vect k -> type.
append/nil : append _ _ _ vnil V V.
ac : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
apd : append (suc (suc z)) z (suc (suc (suc z))) (cons z (cons (suc z) vnil)) vnil (cons z (cons (suc z) (cons z vnil))) = ac (ac append/nil).
eqv : {m : num} vect m -> vect m -> type. eqv/r : {n : num} {w} eqv n w w.
ev : eqv z vnil vnil = eqv/r _ _.
same : num -> num -> type.

rf : {m : num} same m m.
eq1 : same (suc (suc (suc z))) (suc (suc (suc z))) = rf (suc (suc (suc z))).   %% comment
e : same (suc (suc z)) (suc (suc z)) = rf _.
tag : num -> type.
mk : {x : num} tag x.
holds : {y} tag y -> type. used : holds _ (mk z).
