%% random signature, 7 declarations
nat : type.
o : nat.   %% comment
s : nat -> nat.
mark : nat -> type.
tagged : {x} mark x.

use : {y} mark y -> type.
ok1 : use _ (tagged (s (s o))).
