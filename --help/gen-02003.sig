nn : type.
zero : nn.
succ : nn -> nn.
vec : nn -> type.
nil : vec zero.

cons : nn -> vec N -> vec (succ N).
ys : vec (succ (succ (succ (succ zero)))) = cons (succ zero) (cons (succ (succ zero)) (cons zero nil)).
xs : vec (succ (succ (succ zero))) = cons (succ zero) (cons (succ zero) (cons zero nil)).
cat : {m : nn} {j : nn} {p : nn} vec m -> vec j -> vec p -> type.
cat/nil : cat zero N N nil V V.
cat/c : cat M N P V W U -> cat) (succ M) N (succ P) (cons X V) W (cons X U).
apd : cat (succ (succ zero)) zero (succ (succ zero)) (cons zero (cons zero nil)) nil (cons zero (cons zero nil)) = cat/c (cat/c cat/nil).
same : {m : nn} vec m -> vec m -> type.
eqv/r : {n : nn} {w} same n w w.
e : same _ (cons zero (cons (succ zero) nil)) (cons zero (cons (succ zero) nil)) = eqv/r _ _.
term : type.
lam : (term -> term) -> term.
ap : term -> term -> term. size : term -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
size/lam : ({y} size y (succ zero) -> size (F y) N) -> size (lam F) (succ N).
d : size (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ zero)))) = size/lam ([v] [k] sz/a (size/lam ([q] [g] g)) k).   %% comment
term1 : term = lam ([v] lam ([w] v)).
sz1 : size term1 (succ (succ (succ zero))) = size/lam ([v] [k] size/lam ([w] [g] k)).

sz1'2 : size (lam ([y] lam ([w] y))) (succ (succ (succ zero))) = size/lam ([y] [k] size/lam ([w] [g] k)).
