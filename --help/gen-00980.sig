nat : type.
zero : nat.
succ : nat -> nat.
list : nat -> type.
vn : list zero.
cons : {n} nat -> list n -> list (succ n).
xs : list (succ (succ (succ zero))) = cons _ (succ (succ zero)) (cons _ (succ (succ zero)) (cons _ zero vn)). eqv : {n : nat} list n -> list n -> type.
eqv/refl : eqv _ V V.

ev : eqv (succ zero) (cons zero (succ (succ zero)) vn) (cons zero (succ (succ zero)) vn) = eqv/refl.

tree : type.
leaf : tree.
mk : tree -> tree.
leaf2 : tree -> tree.
unit : type.
leaf3 : tree -> unit.
mk2 : unit.
red : unit.
g : nat = zero.
def : nat = g.
k : tree -> nat = [y] succ def.
f : unit = leaf3 leaf.
