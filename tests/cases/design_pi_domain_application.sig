%% By design (README): the domain of {x : A} B is a name, _ or an arrow type; an application
%% there is a parse failure.
nat : type. z : nat. P : nat -> type.
c : {x : P z} nat.
