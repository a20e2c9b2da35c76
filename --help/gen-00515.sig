nat : type. nz : nat.
succ : nat -> nat.

one : nat = nz. c : nat = succ (succ (succ nz)).   %% comment
one2 : nat = succ (succ (succ (succ nz))).
plus2 : nat -> nat = [y] succ (succ (succ y)).
add : nat -> nat -> nat -> type.
add_z : {n : nat} add nz n n.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (succ m) n (succ p).   %% comment
d : add nz (succ nz) (succ nz) = add_z (succ nz).
sum : add (succ one) one (succ nz) = ps nz nz nz (add_z _).

twice : nat -> nat -> type.
di : add N N M -> twice N M.
db : twice (succ nz) (succ (succ one)) = di (ps _ _ _ (add_z _)).
eq : nat -> nat -> type.
rf : eq N N.
q : eq (succ nz) (succ nz) = rf.
e : eq (succ (succ (succ nz))) (succ (succ (succ nz))) = rf.
q2 : eq (succ (succ (succ (succ nz)))) c = rf. 