nat : type.
zero : nat. s : nat -> nat.

unit : type.
node : nat -> nat -> unit.
tt : nat -> unit -> unit.
g : unit -> nat = [b] zero.
def : nat = s (s (s (s zero))).
