nn : type.   %% comment
z : nn.
succ : nn -> nn.
m : nn = succ z.
three : nn = succ (succ (succ z)).
add : nn -> nn = [a] succ a.
vect : nn -> type.
vnil : vect z.
cons : nn -> vect Nx -> vect (succ Nx).
xs : vect (add (succ z)) = cons z (cons (succ m) vnil).
same : {n : nn} vect n -> vect n -> type.
eqv/r : {n : nn} {w} same n w w.
ev : same m (cons z vnil) (cons z vnil) = eqv/r _ _.
grow : {n : nn} vect n -> vect (succ n) = [n] [w] cons z w.
p1 : vect (succ z) = grow z vnil.
same : {n : nn} vect n -> vect n -> type.
tag : nn -> type.
lbl : {n : nn} tag n.
holds : {y} tag y -> type.
ok1 : holds _ (lbl (succ (succ m))).
hx : tag _.

