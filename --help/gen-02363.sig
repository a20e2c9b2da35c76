num : type.
nz : num.
ns : num -> num.
dbl : num -> num = [w] ns (ns w).
inc : num -> num = [w] ns w.
id : num -> num -> type.
rf : id N N.
eq1 : id (inc nz) (ns nz) = rf.
e : id nz nz = rf.
pred : num -> type.
pc : pred nz. pq : pred nz = pc.
