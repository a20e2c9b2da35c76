nat : type.   %% comment
zero : nat.
suc : nat -> nat.
m : nat = suc (suc (suc (suc zero))).
plus : nat -> nat -> nat -> type.
plus_z : {y : nat} plus zero y y.
ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (suc m) n (suc p).
sum : plus (suc zero) zero (suc zero) = ps _ _ _ (plus_z zero).
lab : nat -> type.
lbl : {x} lab x.
holds : {y} lab y -> type.
used : holds (suc (suc zero)) (lbl (suc zero)).
hx : lab _.
tree : type.
mk : tree -> tree.
node : tree.
unit : type.
mk2 : nat -> tree -> unit.
def : unit = mk2 (suc zero) node.
