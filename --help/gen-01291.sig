nn : type.
z : nn.
s : nn -> nn.
three : nn = s (s z).
f : nn -> nn = [y] s y.
vec : nn -> type.
nil : vec z.
cons : nn -> vec N -> vec (s N).
xs : vec (s z) = nil. cat : {m : nn} {n : nn} {p : nn} vec m -> vec n -> vec p -> type.
cat/n : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
cat1 : cat _ _ _ (cons (s (s z)) (cons (s (s z)) nil)) (cons (s z) nil) (cons (s (s z)) (cons (s (s z)) (cons (s z) nil))) = cat/cons (cat/cons cat/n).
