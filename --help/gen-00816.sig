peano : type.
z : peano.
succ : peano -> peano.
k : peano = z.
one : peano = succ (succ (succ z)).
inc : peano -> peano = [x] succ (succ (succ x)).
inc2 : peano -> peano = [w] succ (succ w).
vect : peano -> type.
vnil : vect z.
vcons : {n : peano} peano -> vect n -> vect (succ n).
pair : vect (succ (succ z)) = vcons _ (succ k) (vcons _ (succ k) vnil).
w : vect (succ (succ z)) = vcons _ (succ (succ z)) (vcons _ k vnil).
app : {i : peano} {j : peano} {p : peano} vect i -> vect j -> vect p -> type.
app/nil : app _ _ _ vnil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vcons _ X V) W (vcons _ X U). apd : app (succ k) z (succ k) (vcons _ z vnil) vnil (vcons _ z vnil) = app/cons app/nil.
same : {m : peano} vect m -> vect m -> type.
same/refl : {n : peano} {v} same n v v.
e : same (succ (succ k)) (vcons (succ z) (succ (succ k)) (vcons _ (succ (succ k)) vnil)) (vcons (succ z) (succ (succ k)) (vcons _ (succ (succ k)) vnil)) = same/refl _ _.
grow : {m : peano} vect m -> vect (succ m) = [m] [v] vcons _ k v.
gv : vect (succ (succ (succ z))) = grow (succ (succ z)) (vcons (succ z) (succ (succ z)) (vcons _ (succ (succ z)) vnil)).
same2 : peano -> peano -> type.
rf : same2 N N.

eq1 : same2 (succ (succ z)) (succ (succ k)) = rf.
e2 : same2 (succ (succ z)) (succ (succ z)) = rf.
e3 : same2 one (succ (succ (succ z))) = rf.
lab : peano -> type.

lbl : {x} lab x.
holds : {y} lab y -> type.
hd : holds _ (lbl (succ k)).
free : lab _.
