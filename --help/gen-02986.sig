num : type.
o : num.
succ : num -> num.
f : num -> num = [b] succ (succ (succ b)).
dbl : num -> num = [w] succ (succ (f w)).
vect : num -> type.
nil : vect o.
vc : num -> vect N -> vect (succ N).
v : vect (succ (succ (succ o))) = vc o (vc (succ o) (vc o nil)).   %% comment
append : vect M -> vect N -> vect P -> type.
cat/n : append nil V V.
append/cons : append V W U -> append (vc X V) W (vc X U).
cat1 : append (vc (succ (succ o)) nil) (vc (succ (succ o)) (vc o nil)) (vc (succ (succ o)) (vc (succ (succ o)) (vc o nil))) = append/cons cat/n.
eqv : {m : num} vect m -> vect m -> type. eqv/r : eqv _ V V.
ev : eqv _ (vc (succ o) (vc (succ o) nil)) (vc (succ o) (vc (succ o) nil)) = eqv/r.
pad : {m : num} vect m -> vect (succ m) = [m] [w] vc (succ (succ o)) w.
gv : vect (succ o) = pad o nil.
exp : type.
fn : (exp -> exp) -> exp.

at : exp -> exp -> exp.
size : exp -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({x} size x (succ o) -> size (F x) N) -> size (fn F) (succ N).
ex : size (fn ([y] fn ([w] y))) (f o) = sz/l ([y] [h] sz/l ([w] [g] h)).
