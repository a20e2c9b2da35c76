%% random signature, 8 declarations
nat : type.
z : nat.
s : nat -> nat.   %% comment
mark : nat -> type. mk : {n} mark n.
use : {m} mark m -> type.
ok1 : use _ (mk (s (s z))).
unsolved : mark _.
