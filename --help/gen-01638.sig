nat : type.
nz : nat.
succ : nat -> nat.
k : nat = succ (succ (succ (succ nz))).
three : nat = succ (succ (succ (succ nz))).
vect : nat -> type.
nil : vect nz. cons : nat -> vect N -> vect (succ N).
ys : vect (succ nz) = cons nz nil.
v : vect nz = nil.
pad : {n : nat} vect n -> vect (succ n) = [n] [w] cons nz w.
pushed : vect (succ nz) = pad nz nil.
tag : nat -> type.   %% comment
mk : {n : nat} tag n.
holds : {m} tag m -> type.
ok1 : holds _ (mk nz).
unsolved : tag _.
