nat : type.
nz : nat.
succ : nat -> nat.
add : nat -> nat -> nat -> type.
add/z : {y : nat} add nz y y.
add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (succ m) n (succ p).   %% comment
d : add (succ nz) (succ nz) (succ (succ nz)) = add_s _ _ _ (add/z (succ nz)).
