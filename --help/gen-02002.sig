nn : type. zero : nn.
ns : nn -> nn.
two : nn = zero.
m : nn = ns (ns (ns zero)).
m2 : nn = ns (ns zero).
inc : nn -> nn = [b] ns b. f : nn -> nn = [x] ns x. stream : cotype.
sc : nn -> stream -> stream.
ones : stream = sc m2 ones.
iter : nn -> stream = [x] sc x (iter (ns x)).
same : nn -> nn -> type.
refl : same N N.

e : same (ns (ns (ns two))) (ns (ns (ns zero))) = refl.
