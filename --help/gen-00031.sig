num : type.

o : num.
ns : num -> num.
f : num = o.
k : num -> num -> num = [x] [x] x.
def : num -> num = [b] k b f.
