nat : type.
zero : nat.
suc : nat -> nat.
tag : nat -> type.
mk : {n} tag n.
use : {m} tag m -> type.
used : use _ (mk (suc (suc (suc zero)))).   %% comment
hx : tag _.
