nn : type.
zero : nn.
s : nn -> nn.
vect : nn -> type.
vnil : vect zero.
cons : {m} nn -> vect m -> vect (s m).
v : vect (s (s (s (s zero)))) = cons _ (s (s zero)) (cons _ (s (s zero)) (cons _ zero vnil)).
v2 : vect zero = vnil.
append : {m : nn} {j : nn} {k : nn} vect m -> vect j -> vect k -> type.
append/nil : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (cons _ X V) W (cons _ X U).   %% comment
ap : append (s zero) (s zero) (s (s zero)) (cons _ (s zero) vnil) (cons _ (s zero) vnil) (cons _ (s zero) (cons _ (s zero) vnil)) = cat/c append/nil.

eqv : vect N -> vect N -> type. er : eqv V V.
ev : eqv (cons _ (s (s zero)) (cons _ zero vnil)) (cons (s zero) (s (s zero)) (cons _ zero vnil)) = er.
push : {n : nn} vect n -> vect (s n) = [n] [w] cons _ (s (s zero)) w. gv : vect (s (s zero)) = push (s zero) (cons _ zero vnil).
mark : nn -> type.
lbl : {x : nn} mark x.
holds : {y} mark y -> type.   %% comment
ok1 : holds _ (lbl (s (s zero))).
free : mark _.
f : nn = zero.
h : nn = s zero.
