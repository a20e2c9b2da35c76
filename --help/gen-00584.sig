%% random signature, 8 declarations
nat : type. z : nat.
s : nat -> nat.
mark : nat -> type.
mk : {n : nat} mark n.
chk : {m} mark m -> type.
hd : chk _ (mk z).
free : mark _.
