%% random signature, 8 declarations
nat : type.
nz : nat.
suc : nat -> nat.
lab : nat -> type.
lbl : {x} lab x.   %% comment
use : {m} lab m -> type.

hd : use _ (lbl (suc nz)).
free : lab _.
