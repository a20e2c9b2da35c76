nat : type.   %% comment
o : nat.
suc : nat -> nat.
c : nat = suc (suc (suc (suc o))).
m : nat = o.
unit : type.
tt : nat -> nat -> unit.
ff : unit -> unit.
node : unit -> unit.
bool : type.
node2 : bool -> bool. leaf : bool.
k : unit = tt (suc o) (suc o).
k2 : bool -> nat = [w] suc o.
def : nat -> nat = [y] k2 leaf.
