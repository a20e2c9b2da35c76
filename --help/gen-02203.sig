%% random signature, 8 declarations
nat : type.
nz : nat.
suc : nat -> nat.
unit : type.
tt : unit -> unit.
red : unit.   %% comment
red2 : unit. h : nat = nz.
