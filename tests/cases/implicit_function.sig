%% An implicit free variable of function type becomes an implicit parameter.
nat : type. P : nat -> type. c : {x : nat} P (F x).
