nat : type.   %% comment
nz : nat.
succ : nat -> nat.
tag : nat -> type.

tagged : {x} tag x.   %% comment
use : {y} tag y -> type.
used : use _ (tagged nz).
