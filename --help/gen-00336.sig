num : type.
zero : num.
s : num -> num.   %% comment
vect : num -> type. vnil : vect zero.
cons : {m : num} num -> vect m -> vect (s m).
v : vect (s (s (s zero))) = cons _ (s (s zero)) (cons _ (s (s zero)) (cons zero (s (s zero)) vnil)).
xs : vect (s zero) = cons zero (s (s zero)) vnil.
cat : {m : num} {n : num} {k : num} vect m -> vect n -> vect k -> type.
cat/n : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U). apd : cat _ _ _ vnil vnil vnil = cat/n.
same : {n : num} vect n -> vect n -> type.
er : same _ V V.
e : same (s (s zero)) (cons _ zero (cons zero zero vnil)) (cons _ zero (cons zero zero vnil)) = er.
