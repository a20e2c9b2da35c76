%% An unsolved hole in a declared type becomes an implicit parameter named by its metavariable.
nat : type. P : nat -> type. c : {x : nat} P _ -> P x.
