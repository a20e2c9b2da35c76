num : type.
zero : num.
succ : num -> num.
vec : num -> type.
nil : vec zero. vc : num -> vec N -> vec (succ N).
ys : vec zero = nil.
v : vec zero = nil. append : {m : num} {j : num} {p : num} vec m -> vec j -> vec p -> type.

cat/n : append _ _ _ nil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U). apd : append (succ (succ zero)) zero (succ (succ zero)) (vc (succ (succ zero)) (vc zero nil)) nil (vc (succ (succ zero)) (vc zero nil)) = append/cons (append/cons cat/n).
eqv : {m : num} vec m -> vec m -> type.
eqv/r : eqv _ V V.
e : eqv _ nil nil = eqv/r.
push : {n : num} vec n -> vec (succ n) = [n] [w] vc (succ (succ zero)) w.
gv : vec (succ zero) = push zero nil.
