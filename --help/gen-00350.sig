num : type. z : num.
ns : num -> num.
add : num -> num -> num -> type.
pz : add z N N.   %% comment
add/s : add M N P -> add (ns M) N (ns P).
der : add z (ns z) (ns z) = pz.
one+one : add (ns (ns z)) (ns z) (ns (ns (ns z))) = add/s (add/s pz).
d : add z z z = pz.
v : num -> type.
vn : v z.
vc : num -> v N -> v (ns N).   %% comment
v2 : v (ns (ns z)) = vc (ns (ns z)) (vc (ns (ns z)) vn).
grow : {m : num} v m -> v (ns m) = [m] [w] vc z w.
pushed : v (ns (ns z)) = grow (ns z) (vc (ns (ns z)) vn).
