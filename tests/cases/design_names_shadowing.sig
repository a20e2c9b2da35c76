%% By design (README): bound variables are identified by name. The lambda's x hides the outer
%% x, so p x is read at P of the inner x, and the declaration is accepted.
nat : type. P : nat -> type. D : type. K : D -> type.
mk : ({x : nat} P x) -> D.
c : {x : nat} {p : nat -> P x} K (mk ([x] p x)).
