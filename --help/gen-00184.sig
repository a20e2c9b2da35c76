%% random signature, 11 declarations
num : type.
z : num.
ns : num -> num.
two : num = z.
k : num = two.
f : num -> num = [x] ns (ns (ns x)).
f2 : num -> num = [y] ns y.
v : num -> type.
nil : v z. vcons : num -> v N -> v (ns N).
xs : v (f2 z) = vcons z nil.
