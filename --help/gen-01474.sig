%% random signature, 8 declarations
peano : type.
zero : peano.
s : peano -> peano.
dbl : peano -> peano = [w] s (s (s w)).
tag : peano -> type.
tagged : {n : peano} tag n.
chk : {m} tag m -> type.
ok1 : chk _ (tagged (s (s (s zero)))).
