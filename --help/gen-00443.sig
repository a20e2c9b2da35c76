nat : type.
z : nat.
suc : nat -> nat.
tag : nat -> type.
mk : {n : nat} tag n.
chk : {m} tag m -> type.
hd : chk _ (mk z).
