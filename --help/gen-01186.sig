nat : type.
z : nat.   %% comment
suc : nat -> nat.   %% comment
two : nat = z.
plus2 : nat -> nat = [w] suc (suc w).
f : nat -> nat = [x] suc (suc (plus2 x)).
tree : type.
red : tree -> tree.
unit : type.
leaf : tree -> unit.
mk : unit -> unit.
def : unit -> unit -> unknownname = [x] [y] suc z.
h : unit -> nat -> nat = [y] [y] y. 