%% random signature, 10 declarations
num : type.
o : num.
s : num -> num.
k : num = s o.
c : num = s (s (s (s o))).
inc : num -> num = [x] s x.
mark : num -> type.
mk : {x} mark x.
use : {m} mark m -> type.
ok1 : use _ (mk (inc (s o))). 