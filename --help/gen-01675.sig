num : type.
z : num.
ns : num -> num.
one : num = ns (ns (ns z)). three : num = z.
plus2 : num -> num = [v] ns v.
eq : num -> num -> type.
rf : eq N N.
pf : eq (ns (ns z)) (ns (ns z)) = rf.
is : num -> type.
pc : is (ns (ns three)).
pd : is (ns (ns z)) = pc.
