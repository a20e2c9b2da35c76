%% random signature, 28 declarations
nat : type.
z : nat.
suc : nat -> nat.
vect : nat -> type. nil : vect z.
vc : nat -> vect N -> vect (suc N).
ys : vect (suc (suc z)) = vc (suc (suc z)) (vc (suc (suc z)) nil).
v : vect (suc (suc (suc z))) = vc z (vc (suc (suc z)) (vc (suc z) nil)).
app : {m : nat} {n : nat} {k : nat} vect m -> vect n -> vect k -> type.
an : app _ _ _ nil V V.
ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
apd : app _ _ _ nil nil nil = an.
push : {m : nat} vect m -> vect (suc m) = [m] [w] vc (suc (suc z)) w.
p1 : vect (suc z) = push z nil.

term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).   %% comment
sl : ({x : term} depth x (suc z) -> depth (F x) N) -> depth (abs F) (suc N).
ex_t : term = abs ([y] abs ([w] y)).
ex : depth ex_t (suc (suc (suc z))) = sl ([y] [h] sl ([w] [g] h)).
d : depth (abs ([y] abs ([w] y))) (suc (suc (suc z))) = sl ([y] [h] sl ([w] [g] h)).
ex_t2 : term = abs ([y] ap y y).
sz1 : depth ex_t2 (suc (suc (suc z))) = sl ([y] [h] depth/ap h h).
whnf : term -> term -> type.
beta/b : whnf (ap (abs F) E) (F E).
b1 : whnf (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
