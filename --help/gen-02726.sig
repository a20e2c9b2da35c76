nat : type.

nz : nat.
succ : nat -> nat.
three : nat = nz.
one : nat = succ (succ nz).
dbl : nat -> nat = [b] succ b.
vec : nat -> type.
nil : vec nz.
vc : nat -> vec N -> vec (succ N).
xs : vec (succ (succ nz)) = vc one (vc (succ nz) nil).
grow : {n : nat} vec n -> vec (succ n) = [n] [v] vc (succ (succ nz)) v.
gv : vec (succ three) = grow nz nil. tree : type.
ff : t$ree -> nat -> tree.
bool : type. tt : bool. red : tree -> bool -> bool.
