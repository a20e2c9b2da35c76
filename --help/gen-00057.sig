nat : type.

nz : nat.
succ : nat -> nat.
add : nat -> nat = [v] succ v. same : nat -> nat -> type.
refl : {n : nat} same n n.
e : same (add (succ nz)) (succ (succ nz)) = refl _.
eq1 : same (succ nz) (succ nz) = refl _.
eq1'2 : same nz nz = refl _.
is : nat -> type.
isc : is nz.
pq : is nz = isc.
color : type.
ff : color.
mk : color -> color.
g : nat -> color = [x] ff.

k : nat = nz.

g2 : nat -> color -> color = [x] [w] mk (g x).
g3 : color -> color -> color = [w] [b] ff.   %% comment
