nat : type.
o : nat.
suc : nat -> nat.
two : nat = suc (suc o).
one : nat = suc (suc o).
two2 : nat = suc o.
add : nat -> nat = [x] suc (suc (suc x)).
add2 : nat -> nat = [x] suc x.   %% comment
vec : nat -> type.
nil : vec o.
vc : nat -> vec N' -> vec (suc N').
w : vec two = vc (suc o) (vc two2 nil).
pair : vec (suc (suc (suc o))) = vc o (vc (suc o) (vc (suc o) nil)).
app : {i : nat} {j : nat} {p : nat} vec i -> vec j -> vec p -> type.
app/nil : app _ _ _ nil V V.
ac : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
ap : app _ _ _ nil nil nil = app/nil.
tree : type. node : nat -> tree.
tt : tree -> nat -> tree.
unit : type.
tt2 : tree -> unit.
def : tree = node o. g : tree -> tree -> tree = [x] [a] x.
h : unit = tt2 (node o).
