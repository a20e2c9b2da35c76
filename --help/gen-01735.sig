%% random signature, 14 declarations
nat : type.
zero : nat. ns : nat -> nat.
two : nat = ns (ns (ns zero)).
add : nat -> nat -> nat -> type.
add_z : {y : nat} add zero y y.

ps : {m : nat} {n : nat} {p} add m n p -> add (ns m) n (ns p).
one+one : add (ns zero) two (ns (ns (ns (ns zero)))) = ps _ _ _ (add_z _).
tree : type.
ff : nat -> nat -> tree.
node : tree.
f : nat -> tree = [b] ff b (ns zero).
def : nat -> tree -> nat = [x] [y] ns zero.
def2 : nat = ns (ns (def zero node)).
