%% A constant named like a metavariable: the hole's metavariable passes over u_2, so the
%% lookup of u_2 finds the constant of type bool.
nat : type. bool : type. P : nat -> type. Q : bool -> type.
u_2 : bool.
c : P _ -> Q u_2.
