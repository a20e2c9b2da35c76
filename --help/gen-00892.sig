%% random signature, 8 declarations
nat : type.
z : nat. succ : nat -> nat.
inc : nat -> nat = [x] succ (succ (succ x)).
mark : nat -> type.
lbl : {n} mark n.
chk : {y} mark y -> type.
hd : chk _ (lbl z). 