nn : type.
z : nn.
succ : nn -> nn. two : nn = succ (succ (succ z)).
three : nn = z.
c : nn = succ (succ z).
vec : nn -> type.
vnil : vec z.
cons : nn -> vec N -> vec (succ N).
ys : vec (succ (succ (succ z))) = cons (succ (succ z)) (cons (succ z) (cons (succ z) vnil)).
w : vec (succ (succ z)) = cons z (cons z vnil). same : {m : nn} vec m -> vec m -> type.
eqv/r : {n : nn} {v} same n v v.
eq1 : same _ (cons (succ z) (cons c vnil)) (cons (succ z) (cons c vnil)) = eqv/r _ _.
