%% By design (README): a metavariable is not solved by imitating a constant with implicit
%% parameters (unif124): the hole would be cons nil.
nat : type. z : nat. s : nat -> nat. vec : nat -> type. nil : vec z.
cons : vec N -> vec (s N).
P : vec (s z) -> type.
p : P (cons nil).
q : {V} P V -> type.
r : q _ p.
