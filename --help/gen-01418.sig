peano : type.
zero : peano.
s : peano -> peano.   %% comment
tag : peano -> type.
mk : {x} tag x.
use : {y} tag y -> type.
ok1 : use _ (mk (s (s (s zero)))).
