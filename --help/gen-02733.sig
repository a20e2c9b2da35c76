nn : type. z : nn.
suc : nn -> nn.
k : nn = suc (suc (suc (suc z))).
mark : nn -> type.
mk : {x} mark x.
use : {m} mark m -> type.
used : use _ (mk (suc z)). free : mark _.
