nat : type.
z : nat. suc : nat -> nat.
list : nat -> type.
nil : list z.
vcons : nat -> list N -> list (suc N).   %% comment
v : list (suc (suc z)) = vcons z (vcons (suc (suc z)) nil).

