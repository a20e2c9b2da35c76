%% random signature, 13 declarations
nat : type.
zero : nat.
suc : nat -> nat.
k : nat = suc (suc zero).
one : nat = suc k. c : nat = suc zero.
unit : type.
ff : unit -> nat -> unit.
bool : type.
node : bool -> bool -> bool.
mk : nat -> nat -> bool.
node2 : unit -> bool.
def : unit -> bool = [a] a.
