%% By design (README): the declaration of design_names_shadowing with the outer binder named a
%% is rejected, since p a does not have the type P x that mk asks for.
nat : type. P : nat -> type. D : type. K : D -> type.
mk : ({x : nat} P x) -> D.
c : {a : nat} {p : nat -> P a} K (mk ([x] p x)).
