%% random signature, 11 declarations
num : type.
z : num.
ns : num -> num.

k : num = ns z.
two : num = ns k.
add : num -> num = [w] ns (ns w).
list : num -> type.
vn : list z.
vcons : num -> list N -> list (ns N).
pair : list (ns (ns z)) = vcons k (vcons k vn).
w : list (add z) = vcons (ns z) (vcons z vn).
