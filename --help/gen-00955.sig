%% random signature, 13 declarations
nat : type.
z : nat.
s : nat -> nat.
one : nat = s (s (s z)). add : nat -> nat = [y] s (s (s y)).
add2 : nat -> nat = [a] s (add a).

unit : type.
red : unit -> unit -> unit.
tree : type.
leaf : tree -> tree.
g : unit -> unit = [y] y.
def : nat = z.
h : nat = z.
