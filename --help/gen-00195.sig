nat : type.
z : nat.
suc : nat -> nat.
k : nat = suc (suc (suc (suc z))). k2 : nat = suc z.
inc : nat -> nat = [x] suc x.
plus2 : nat -> nat = [w] suc (suc w).
unit : type.
ff : nat -> unit.
bool : type.
red : bool -> nat -> bool.
tt : bool -> nat -> bool.
impl : nat -> type.
impl2 : impl N = impl2.
