%% A binder named like a metavariable: the hole's metavariable is u_3, not the binder u_2.
nat : type. P : nat -> type. c : {u_2 : nat} P _.
