peano : type.
z : peano.
suc : peano -> peano.
k : peano = suc (suc (suc z)). three : peano = suc (suc (suc z)).
k2 : peano = z.
f : peano -> peano = [y] suc (suc y).
add : peano -> peano -> peano -> type.
add/z : {n : peano} add z n n.
add_s : {m : peano} {n : peano} {p : peano} add m n p -> add (suc m) n (suc p).
sum : add z (suc (suc z)) (suc (suc k2)) = add/z (suc (suc z)).
one+one : add (suc z) (suc z) (suc (suc k2)) = add_s _ _ _ (add/z _).   %% comment
der : add k2 (suc (suc k2)) (suc (suc k2)) = add/z _.   %% comment
tag : peano -> type.
mk : {n} tag n. chk : {m} tag m -> type.
hd : chk _ (mk k).
