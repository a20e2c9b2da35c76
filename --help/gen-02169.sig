nat : type. zero : nat.
s : nat -> nat.   %% comment
id : nat -> nat -> type.
id/refl : id N N.
pf : id (s zero) (s zero) = id/refl.
pf2 : id (s (s zero)) (s (s zero)) = id/refl. eq1 : id (s (s zero)) (s (s zero)) = id/refl.
tag : nat -> type. lbl : {x} tag x.

chk : {m} tag m -> type.
ok1 : chk _ (lbl (s (s (s zero)))).
free : tag _.
k : nat = s (s (s (s zero))).
