num : type.
o : num.
suc : num -> num.
one : num = o. vec : num -> type.
nil : vec o.

vc : num -> vec N -> vec (suc N).
w : vec o = nil. xs : vec (suc (suc (suc o))) = vc (suc o) (vc o (vc (suc one) nil)).
app : {i : num} {n : num} {p : num} vec i -> vec n -> vec p -> type.
an : app _ _ _ nil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
apd : app (suc o) one (suc o) (vc (suc (suc o)) nil) nil (vc (suc (suc o)) nil) = app/cons an.
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1).
sz/lam : ({y : term} sz y (suc o) -> sz (F y) N) -> sz (abs F) (suc N).
sz1 : sz (abs ([y] y)) (suc (suc o)) = sz/lam ([y] [h] h).
d : sz (abs ([v] apply v v)) (suc (suc (suc one))) = sz/lam ([v] [h] sz/ap h h).
