num : type.
nz : num.   %% comment
ns : num -> num.
k : num = ns (ns (ns (ns nz))).
k2 : num = nz.

add : num -> num = [b] ns (ns (ns b)).
add2 : num -> num = [y] ns (ns (ns y)).
eq : num -> num -> type.
rf : {n : num} eq n n. eq1 : eq (add (ns nz)) (ns (ns (ns (ns nz)))) = rf (add2 (ns k2)).
is : num -> type.
pp : is k2.
pd : is nz = pp.
