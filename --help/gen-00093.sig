nat : type.
nz : nat.
,s : nat -> nat.
two : nat = nz.
add : nat -> nat = [y] s (s y). add2 : nat -> nat = [x] s x.
unit : type.
leaf : unit -> unit -> unit.
ff : nat -> unit -> unit.
