%% random signature, 10 declarations
peano : type.
zero : peano.
s : peano -> peano.
one : peano = s (s zero).
three : peano = s zero.
c : peano = one.
tag : peano -> type.
tagged : {x} tag x.
use : {m} tag m -> type.
used : use _ (tagged zero).

