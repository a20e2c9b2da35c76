%% random signature, 20 declarations
num : type.
zero : num. s : num -> num.
vec : num -> type. vnil : vec zero.
vc : num -> vec Nx -> vec (s Nx).
v : vec zero = vnil.
pair : vec (s zero) = vc zero vnil.
append : vec M2 -> vec N -> vec P -> type.
cat/n : append vnil V V.   %% comment
cat/c : append V W U -> append (vc X V) W (vc X U).
apd : append vnil vnil vnil = cat/n.
same : {m : num} vec m -> vec m -> type.
eqv/r : {n : num} {w} same n w w.
eq1 : same _ (vc (s zero) (vc (s (s zero)) vnil)) (vc (s zero) (vc (s (s zero)) vnil)) = eqv/r _ _.
mark : num -> type.
tagged : {x} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (tagged (s zero)).
free : mark _.
