nn : type.
o : nn.
succ : nn -> nn.
plus : nn -> nn -> nn -> type.

pz : plus o N N. ps : plus M N Px -> plus (succ M) N (succ Px).
der : plus (succ (succ (succ o))) o (succ (succ (succ (succ o)))) = ps (ps (ps pz)).

sum : plus o (succ (succ o)) (succ (succ o)) = pz.
der2 : plus (succ o) (succ (succ o)) (succ (succ (succ o))) = ps pz.
v : nn -> type.
vnil : v o.
cons : nn -> v N -> v (succ N).
ys : v (succ o) = vnil. append : {i : nn} {j : nn} {k : nn} v i -> v j -> v k -> type.
append/nil : append o N N vnil V V.
cat/c : append M N P V W U -> append (succ M) N (succ P) (cons X V) W (cons X U).
cat1 : append _ _ _ (cons (succ o) vnil) (cons (succ o) (cons o vnil)) (cons (succ o) (cons (succ o) (cons o vnil))) = cat/c append/nil.
eqv : {m : nn} v m -> v m -> type.
eqv/r : {n : nn} {w} eqv n w w.
ev : eqv _ vnil vnil = eqv/r _ _.
push : {n : nn} v n -> v (succ n) = [n] [w] cons (succ o) w.
p1 : v (succ (succ o)) = push (succ o) (cons (succ (succ o)) vnil).
