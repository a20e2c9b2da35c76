%% By design (README): inside a body a definition may only be applied to plain names.
nat : type. s : nat -> nat.
f1 : nat -> nat = [x] s x.
f2 : nat -> nat = [x] f1 (f1 x).
