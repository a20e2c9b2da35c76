nn : type.

o : nn.
succ : nn -> nn. sum : nn -> nn -> nn -> type.

pz : sum o N' N'.
ps : sum M N P -> sum (succ M) N (succ P).
one+one : sum (succ (succ o)) (succ (succ (succ o))) (succ (succ (succ (succ (succ o))))) = ps (ps pz).
v : nn -> type.
vnil : v o.
cons : nn -> v N -> v (succ N).
v2 : v o = vnil.
append : v M -> v N -> v Px -> type.
append/nil : append vnil V V.
cat/c : append V W U -> append (cons X V) W (cons X U).
ap : append (cons (succ (succ o)) (cons o vnil)) vnil (cons (succ (succ o)) (cons o vnil)) = cat/c (cat/c append/nil).
push : {m : nn} v m -> v (succ m) = [m] [w] cons (succ o) w.

p1 : v (succ (succ (succ o))) = push (succ (succ o)) (cons (succ o) (cons o vnil)).
term : type.
lam : (term -> term) -> term.
ap2 : term -> term -> term.
size : term -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap2 E1 E2) (succ N1).
size/lam : ({y} size y (succ o) -> size (F y) N) -> size (lam F) (succ N).
idt : term = lam ([y] ap2 y y).
d : size idt (succ (succ (succ o))) = size/lam ([y] [h] sz/a h h).
sz1 : size (lam ([y] y)) (succ (succ o)) = size/lam ([y] [h] h).   %% comment
