%% random signature, 11 declarations
nat : type.   %% comment
z : nat. succ : nat -> nat.
k : nat = succ z.

inc : nat -> nat = [y] succ (succ (succ y)).   %% comment
inc2 : nat -> nat = [a] succ (succ (succ (inc a))).
color : type.
red : color.
unit : type.
ff : unit -> unit -> unit.
h : nat = z.

