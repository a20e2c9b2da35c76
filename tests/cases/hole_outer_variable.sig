%% A hole applied to the outer variable abstracts over the inner one first.
nat : type.
P : nat -> type.
c : {x : nat} {y : nat} P (_ x).
