%% By design (README): the domains that {x : A} B takes (a name, _, an arrow type whose own
%% domain may be an application), and {x} B, whose domain is reconstructed from x's uses.
nat : type. z : nat. P : nat -> type. Q : P z -> type.
a : {x : nat} P x.
b : {x : _} P x.
c : {x : P z -> nat} nat.
d : {x} Q x -> nat.
