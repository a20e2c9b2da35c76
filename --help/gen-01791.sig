nat : type.
o : nat.
succ : nat -> nat.
one : nat = succ (succ o).

two : nat = succ (succ (succ (succ o))).
dbl : nat -> nat = [v] succ (succ (succ v)).
dbl2 : nat -> nat = [v] succ (succ (succ (dbl v))).
v : nat -> type.
vn : v o.
vc : nat -> v N -> v (succ N).
xs : v (succ o) = vc (succ (succ o)) vn.
w : v two = vc (succ (succ o)) (vc (succ o) (vc (succ o) vn)). append : v M -> v N -> v P -> type.
cat/n : append vn V V. ac : append V W U -> append (vc X V) W (vc X U). ap : append (vc (succ (succ o)) vn) vn (vc (succ (succ o)) vn) = ac cat/n.
same : {m : nat} v m -> v m -> type.
same/refl : {n : nat} {x1} same n x1 x1. eq1 : same _ (vc (succ o) (vc o vn)) (vc (succ o) (vc o vn)) = same/refl _ _.
unit : type.
ff : nat -> unit.   %% comment
k : nat -> unit -> unit = [y] [x] ff y.
vn : v o.
